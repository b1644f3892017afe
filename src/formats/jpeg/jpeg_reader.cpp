#include "formats/jpeg/jpeg_reader.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it
#include <jpeglib.h>
#include <jerror.h>  // the message codes, to tell damage from harmless warnings
// clang-format on

#include <csetjmp>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/image_limits.h"
#include "core/progress.h"
#include "core/translation.h"

namespace pict {
namespace {

// Progressive files may repeat scans without end, and each scan walks the whole coefficient
// buffer again; no real encoder writes more than a few dozen. libjpeg-turbo's own fuzzers stop
// at the same count.
constexpr int kMaxScans = 100;
// libjpeg warns once per damaged segment and goes on; past this many the file is refused
// rather than decoded at length into noise.
constexpr long kMaxWarnings = 1000;
constexpr int kCmykComponents = 4;
// What libjpeg may allocate for one picture: the coefficients of a progressive picture at the
// pixel limit with four full-size components, and room for its tables and row buffers.
constexpr long kMaxLibraryMemory =
    static_cast<long>(kMaxImagePixels * kCmykComponents * sizeof(JCOEF)) + (long{64} << 20);

// Why libjpeg stopped: the kinds that get their own message rather than libjpeg's text.
enum class Stop { Refused, TooManyScans, OutOfMemory, OverBudget };

// libjpeg reports a fatal error by calling error_exit, which must not return. Ours jumps back
// to the decoding step that called into the library; the session below holds everything the
// library touched, and no object with a destructor is alive in the frames it jumps over.
struct ErrorManager {
  jpeg_error_mgr base;  // first member: libjpeg's pointer to it converts back
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
  Stop stop = Stop::Refused;
  bool damaged = false;  // a warning said that part of the picture was lost
};

[[noreturn]] void Escape(j_common_ptr cinfo, Stop stop, const char* why) {
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  errors->stop = stop;
  std::snprintf(errors->message, sizeof errors->message, "%s", why);
  std::longjmp(errors->escape, 1);
}

[[noreturn]] void OnError(j_common_ptr cinfo) {
  const int code = cinfo->err->msg_code;
  if (code == JERR_OUT_OF_MEMORY) Escape(cinfo, Stop::OutOfMemory, "");
  if (code == JERR_NO_BACKING_STORE) Escape(cinfo, Stop::OverBudget, "");
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  Escape(cinfo, Stop::Refused, text);
}

// The warnings after which libjpeg fills in what it could not read (grey for a cut file).
// The others, an extraneous byte before a marker or an unknown JFIF revision say, lose nothing.
bool LosesPartOfThePicture(int code) {
  switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_NOT_SEQUENTIAL:
      return true;
    default:
      return false;
  }
}

// Warnings (level -1) are counted, trace messages dropped; nothing is printed.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  if (LosesPartOfThePicture(cinfo->err->msg_code)) errors->damaged = true;
  if (++cinfo->err->num_warnings > kMaxWarnings) {
    Escape(cinfo, Stop::Refused, "too many damaged segments");
  }
}

void OnOutputMessage(j_common_ptr) {}

void OnProgress(j_common_ptr cinfo) {
  const auto* decoder = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (decoder->input_scan_number > kMaxScans) Escape(cinfo, Stop::TooManyScans, "");
}

struct JpegSession {
  jpeg_decompress_struct cinfo{};
  ErrorManager errors{};
  jpeg_progress_mgr progress{};

  JpegSession() {
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    errors.base.output_message = OnOutputMessage;
    progress.progress_monitor = OnProgress;
  }
  // Safe after a failed Start too: libjpeg leaves the memory manager null until it exists.
  ~JpegSession() { jpeg_destroy_decompress(&cinfo); }
  JpegSession(const JpegSession&) = delete;
  JpegSession& operator=(const JpegSession&) = delete;
};

bool IsCmyk(J_COLOR_SPACE space) {
  return space == JCS_CMYK || space == JCS_YCCK;
}

// Creating the decoder allocates, and so can fail like any later step. Returns false when
// libjpeg gave up.
bool Start(JpegSession& s) {
  if (setjmp(s.errors.escape)) return false;
  jpeg_create_decompress(&s.cinfo);
  s.cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
  s.cinfo.progress = &s.progress;
  return true;
}

// Reads the markers up to the first scan. Returns false when libjpeg gave up.
bool ReadHeader(JpegSession& s, std::span<const uint8_t> bytes) {
  if (setjmp(s.errors.escape)) return false;
  jpeg_mem_src(&s.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&s.cinfo, TRUE);
  return true;
}

// Adobe writes CMYK inverted (0 is full ink), so the values read are already the complements
// that multiply into red, green and blue; a file without Adobe's marker stores plain ink.
void CmykToPixels(const uint8_t* cmyk, bool inverted, uint32_t* out, size_t width) {
  for (size_t x = 0; x < width; ++x, cmyk += kCmykComponents) {
    uint32_t c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    if (!inverted) {
      c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    }
    out[x] = MakePixel((c * k + 127) / 255, (m * k + 127) / 255, (y * k + 127) / 255);
  }
}

// Decodes every row into `picture` (already of the image's size). CMYK rows pass through
// `cmykRow`, which holds one row of four components. Returns false when libjpeg gave up.
bool ReadPixels(JpegSession& s, Bitmap32& picture, uint8_t* cmykRow) {
  if (setjmp(s.errors.escape)) return false;
  jpeg_decompress_struct& cinfo = s.cinfo;
  const bool cmyk = IsCmyk(cinfo.jpeg_color_space);
  // Blue, green, red, filler bytes are a little-endian 0x??RRGGBB word: rows go straight in.
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_width != static_cast<JDIMENSION>(picture.width) ||
      cinfo.output_height != static_cast<JDIMENSION>(picture.height)) {
    Escape(reinterpret_cast<j_common_ptr>(&cinfo), Stop::Refused,
           "the output size differs from the frame");
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    const int32_t y = static_cast<int32_t>(cinfo.output_scanline);
    uint32_t* row = picture.row(y).data();
    JSAMPROW target = cmyk ? cmykRow : reinterpret_cast<JSAMPROW>(row);
    if (jpeg_read_scanlines(&cinfo, &target, 1) != 1) {
      Escape(reinterpret_cast<j_common_ptr>(&cinfo), Stop::Refused, "the data stop early");
    }
    if (cmyk) CmykToPixels(cmykRow, cinfo.saw_Adobe_marker, row, picture.width);
    // A large picture is opened on a worker, which the user may cancel row by row; the
    // cancel is thrown between two calls into libjpeg, never through one.
    ReportProgress(cinfo.output_scanline, cinfo.output_height);
  }
  return true;
}

// The error for a decode that libjpeg gave up on. Running out of memory is thrown like any
// other allocation failure, so that every reader ends in the same "not enough memory" message.
Error Stopped(const ErrorManager& errors) {
  switch (errors.stop) {
    case Stop::TooManyScans:
      return MakeError(ErrorCode::Malformed, Tr("Message", "The JPEG file has too many scans."));
    case Stop::OutOfMemory:
      throw std::bad_alloc();
    case Stop::OverBudget:
      return MakeError(ErrorCode::TooLarge,
                       Tr("Message", "The JPEG file needs more memory than a picture may take."));
    case Stop::Refused:
      break;
  }
  return MakeError(ErrorCode::Malformed,
                   Substitute(Tr("Message", "The JPEG file is damaged or not supported (%1)."),
                              {errors.message}));
}

bool DecodableColourSpace(J_COLOR_SPACE space) {
  return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB || IsCmyk(space);
}

// libjpeg upsamples a component only by a whole factor of the largest sampling.
bool WholeSamplingFactors(const jpeg_decompress_struct& cinfo) {
  for (int i = 0; i < cinfo.num_components; ++i) {
    const jpeg_component_info& component = cinfo.comp_info[i];
    if (cinfo.max_h_samp_factor % component.h_samp_factor != 0 ||
        cinfo.max_v_samp_factor % component.v_samp_factor != 0)
      return false;
  }
  return true;
}

// Whether the coded data that begin at `data` run to the end marker: the first marker after
// them, past stuffed zero bytes, fill bytes and restart markers, is EOI. Any other marker
// begins another scan or its tables.
bool RunsToTheEndMarker(std::span<const uint8_t> data) {
  const uint8_t* at = data.data();
  const uint8_t* const end = at + data.size();
  while (true) {
    at = static_cast<const uint8_t*>(std::memchr(at, 0xFF, static_cast<size_t>(end - at)));
    if (at == nullptr) return false;
    while (at < end && *at == 0xFF) ++at;
    if (at == end) return false;
    const uint8_t code = *at++;
    const bool restart = code >= 0xD0 && code <= 0xD7;
    if (code != 0x00 && !restart) return code == 0xD9;
  }
}

}  // namespace

Result<JpegPicture> DecodeJpeg(std::span<const uint8_t> bytes) {
  JpegSession session;
  if (!Start(session) || !ReadHeader(session, bytes)) return Stopped(session.errors);
  PICT_TRY(CheckImageSize(session.cinfo.image_width, session.cinfo.image_height));

  // ReadPixels writes every row or fails.
  Bitmap32 picture = Bitmap32::ForOverwrite(static_cast<int32_t>(session.cinfo.image_width),
                                            static_cast<int32_t>(session.cinfo.image_height));
  std::vector<uint8_t> cmykRow;
  if (IsCmyk(session.cinfo.jpeg_color_space)) {
    cmykRow.resize(static_cast<size_t>(picture.width) * kCmykComponents);
  }
  if (!ReadPixels(session, picture, cmykRow.data())) return Stopped(session.errors);
  for (uint32_t& pixel : picture.pixels) pixel &= kColorMask;
  return JpegPicture{std::move(picture), session.errors.damaged};
}

std::optional<HeaderFacts> JpegHeaderFacts(std::span<const uint8_t> bytes) {
  JpegSession session;
  if (!Start(session) || !ReadHeader(session, bytes) || session.errors.damaged) return std::nullopt;
  const jpeg_decompress_struct& cinfo = session.cinfo;
  if (!CheckImageSize(cinfo.image_width, cinfo.image_height).ok() ||
      !DecodableColourSpace(cinfo.jpeg_color_space) || !WholeSamplingFactors(cinfo))
    return std::nullopt;
  // The markers up to the first scan have been read: the source stands at its coded data.
  if (!RunsToTheEndMarker({cinfo.src->next_input_byte, cinfo.src->bytes_in_buffer}))
    return std::nullopt;
  return HeaderFacts{{cinfo.image_width, cinfo.image_height}, kJpegFileBitDepth};
}

std::optional<PictureSize> JpegPictureSize(std::span<const uint8_t> bytes) {
  JpegSession session;
  if (!Start(session) || !ReadHeader(session, bytes)) return std::nullopt;
  return PictureSize{session.cinfo.image_width, session.cinfo.image_height};
}

}  // namespace pict
