#include "formats/jpeg/jpeg_reader.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/image_limits.h"

namespace pict {
namespace {

// Progressive files may repeat scans without end; no real encoder writes more than a few dozen.
constexpr int kMaxScans = 1000;
// libjpeg warns once per damaged segment and goes on; past this many the file is refused
// rather than decoded at length into noise.
constexpr long kMaxWarnings = 1000;
constexpr int kCmykComponents = 4;

// libjpeg reports a fatal error by calling error_exit, which must not return. Ours jumps back
// to the decoding step that called into the library; the session below holds everything the
// library touched, and no object with a destructor is alive in the frames it jumps over.
struct ErrorManager {
  jpeg_error_mgr base;  // first member: libjpeg's pointer to it converts back
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Escape(j_common_ptr cinfo, const char* why) {
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::snprintf(errors->message, sizeof errors->message, "%s", why);
  std::longjmp(errors->escape, 1);
}

[[noreturn]] void OnError(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  Escape(cinfo, text);
}

// Warnings (level -1) are counted, trace messages dropped; nothing is printed.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && ++cinfo->err->num_warnings > kMaxWarnings) {
    Escape(cinfo, "too many damaged segments");
  }
}

void OnOutputMessage(j_common_ptr) {}

void OnProgress(j_common_ptr cinfo) {
  const auto* decoder = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (decoder->input_scan_number > kMaxScans) Escape(cinfo, "too many scans");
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
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress;
  }
  ~JpegSession() { jpeg_destroy_decompress(&cinfo); }
  JpegSession(const JpegSession&) = delete;
  JpegSession& operator=(const JpegSession&) = delete;
};

bool IsCmyk(J_COLOR_SPACE space) {
  return space == JCS_CMYK || space == JCS_YCCK;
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
    Escape(reinterpret_cast<j_common_ptr>(&cinfo), "the output size differs from the frame");
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    const int32_t y = static_cast<int32_t>(cinfo.output_scanline);
    uint32_t* row = picture.row(y).data();
    JSAMPROW target = cmyk ? cmykRow : reinterpret_cast<JSAMPROW>(row);
    if (jpeg_read_scanlines(&cinfo, &target, 1) != 1) {
      Escape(reinterpret_cast<j_common_ptr>(&cinfo), "the data stop early");
    }
    if (cmyk) CmykToPixels(cmykRow, cinfo.saw_Adobe_marker, row, picture.width);
  }
  return true;
}

Error Refused(const char* why) {
  return MakeError(ErrorCode::Malformed,
                   std::string("The JPEG file is damaged or not supported (") + why + ").");
}

}  // namespace

Result<Bitmap32> DecodeJpeg(std::span<const uint8_t> bytes) {
  JpegSession session;
  if (!ReadHeader(session, bytes)) return Refused(session.errors.message);
  PICT_TRY(CheckImageSize(session.cinfo.image_width, session.cinfo.image_height));

  // ReadPixels writes every row or fails.
  Bitmap32 picture = Bitmap32::ForOverwrite(static_cast<int32_t>(session.cinfo.image_width),
                                            static_cast<int32_t>(session.cinfo.image_height));
  std::vector<uint8_t> cmykRow;
  if (IsCmyk(session.cinfo.jpeg_color_space)) {
    cmykRow.resize(static_cast<size_t>(picture.width) * kCmykComponents);
  }
  if (!ReadPixels(session, picture, cmykRow.data())) return Refused(session.errors.message);
  for (uint32_t& pixel : picture.pixels) pixel &= kColorMask;
  return picture;
}

}  // namespace pict
