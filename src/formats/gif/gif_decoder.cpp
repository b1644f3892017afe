#include "formats/gif/gif_decoder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/alpha.h"
#include "core/byte_reader.h"
#include "core/image_limits.h"
#include "core/translation.h"
#include "formats/gif/gif_lzw.h"

namespace pict {
namespace {

constexpr uint8_t kExtensionIntroducer = 0x21;
constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kGraphicControlLabel = 0xF9;
constexpr uint8_t kColorTableFlag = 0x80;    // in the screen's and the image's packed fields
constexpr uint8_t kInterlaceFlag = 0x40;     // in the image's packed field
constexpr uint8_t kTransparencyFlag = 0x01;  // in the graphic control's packed field
constexpr size_t kHeaderSize = 13;           // signature, version, logical screen descriptor

using ColorTable = std::array<uint32_t, 256>;

Error Truncated() {
  return MakeError(ErrorCode::Truncated, Tr("Message", "The GIF file is truncated."));
}

size_t ColorTableEntries(uint8_t packed) {
  return size_t{2} << (packed & 7);
}

// Reads `entries` red, green, blue triples over the first entries of `table`.
void ReadColorTable(ByteReader& r, size_t entries, ColorTable& table) {
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t red = r.u8();
    const uint8_t green = r.u8();
    const uint8_t blue = r.u8();
    table[i] = MakePixel(red, green, blue);
  }
}

// Skips data sub-blocks (a length byte and that many bytes each) up to and including the
// zero-length terminator.
void SkipSubBlocks(ByteReader& r) {
  for (uint8_t length = r.u8(); length != 0 && !r.failed(); length = r.u8()) r.skip(length);
}

// The sub-blocks joined into one piece, so the code reader need not know their borders.
std::vector<uint8_t> JoinSubBlocks(ByteReader& r) {
  std::vector<uint8_t> joined;
  for (uint8_t length = r.u8(); length != 0 && !r.failed(); length = r.u8()) {
    const auto block = r.bytes(length);
    joined.insert(joined.end(), block.begin(), block.end());
  }
  return joined;
}

struct GraphicControl {
  bool transparent = false;
  uint8_t transparentIndex = 0;
};

// The graphic control's fields sit in its first sub-block (packed byte, 16-bit delay,
// transparent index); a block shorter than that leaves the state as it was.
void ReadGraphicControl(ByteReader& r, GraphicControl& control) {
  const uint8_t length = r.u8();
  const auto block = r.bytes(length);
  if (length >= 4 && !r.failed()) {
    control.transparent = (block[0] & kTransparencyFlag) != 0;
    control.transparentIndex = block[3];
  }
  if (length != 0) SkipSubBlocks(r);
}

struct ImageDescriptor {
  uint16_t left = 0;
  uint16_t top = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  bool interlaced = false;
};

struct FirstImage {
  ImageDescriptor descriptor;
  ColorTable colors{};
  GraphicControl control;
  int minCodeSize = 0;
  std::vector<uint8_t> data;
};

// Reads an image's descriptor, local colour table and data; `image` receives them only for
// the first image of the file. A first image without pixels ends the read at its descriptor.
void ReadImage(ByteReader& r, FirstImage* image) {
  ImageDescriptor d;
  d.left = r.u16();
  d.top = r.u16();
  d.width = r.u16();
  d.height = r.u16();
  const uint8_t packed = r.u8();
  d.interlaced = (packed & kInterlaceFlag) != 0;
  if (image != nullptr && (d.width == 0 || d.height == 0)) {
    image->descriptor = d;
    return;
  }
  if (image == nullptr) {
    if (packed & kColorTableFlag) r.skip(3 * ColorTableEntries(packed));
    r.u8();  // minimum code size
    SkipSubBlocks(r);
    return;
  }
  image->descriptor = d;
  if (packed & kColorTableFlag) ReadColorTable(r, ColorTableEntries(packed), image->colors);
  image->minCodeSize = r.u8();
  image->data = JoinSubBlocks(r);
}

// Walks every block up to the trailer, keeping what the first image needs. A file may end
// without its trailer once the first image is complete; a file cut before that is refused.
// Writers disagree on what follows a first image of no pixels (some write its colour table and
// an empty data stream, some nothing at all), so the walk ends at its descriptor: the picture
// is the logical screen in the background colour.
Result<FirstImage> WalkBlocks(ByteReader& r, const ColorTable& globalColors) {
  FirstImage first;
  first.colors = globalColors;
  GraphicControl control;
  bool haveImage = false;
  while (!r.failed()) {
    if (r.remaining() == 0) {
      if (haveImage) break;
      return Truncated();
    }
    const uint8_t block = r.u8();
    if (block == kTrailer) break;
    if (block == kExtensionIntroducer) {
      const uint8_t label = r.u8();
      if (label == kGraphicControlLabel && !haveImage) {
        ReadGraphicControl(r, control);
      } else {
        SkipSubBlocks(r);
      }
    } else if (block == kImageSeparator) {
      ReadImage(r, haveImage ? nullptr : &first);
      if (r.failed()) {
        if (haveImage) break;  // a later image is cut short: the first one is whole
        return Truncated();
      }
      if (!haveImage) first.control = control;
      if (!haveImage && (first.descriptor.width == 0 || first.descriptor.height == 0)) {
        return first;
      }
      haveImage = true;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", block);
      return MakeError(
          ErrorCode::Malformed,
          Substitute(Tr("Message", "The GIF file is damaged (unknown block %1)."), {code}));
    }
  }
  if (r.failed() && !haveImage) return Truncated();
  if (!haveImage)
    return MakeError(ErrorCode::Malformed, Tr("Message", "The GIF file holds no image."));
  return first;
}

// The rows of an interlaced image in the order they are stored: every 8th row from 0, every
// 8th from 4, every 4th from 2, then every 2nd from 1.
class RowOrder {
 public:
  RowOrder(uint32_t height, bool interlaced) : height_(height), interlaced_(interlaced) {}
  // The next image row, or -1 after the last.
  int64_t next() {
    if (!interlaced_) return row_ < height_ ? row_++ : -1;
    static constexpr uint32_t kStart[] = {0, 4, 2, 1};
    static constexpr uint32_t kStep[] = {8, 8, 4, 2};
    while (pass_ < 4) {
      if (row_ < height_) {
        const uint32_t y = row_;
        row_ += kStep[pass_];
        return y;
      }
      if (++pass_ < 4) row_ = kStart[pass_];
    }
    return -1;
  }

 private:
  uint32_t height_;
  bool interlaced_;
  uint32_t pass_ = 0;
  uint32_t row_ = 0;
};

// The LZW stream of an image with pixels must begin with a code size the decoder takes.
bool CodeSizeTaken(const FirstImage& image) {
  return image.minCodeSize >= GifLzwDecoder::kMinCodeSize &&
         image.minCodeSize <= GifLzwDecoder::kMaxCodeSize;
}

bool HasPixels(const ImageDescriptor& d) {
  return d.width != 0 && d.height != 0;
}

// Decodes the image's indices row by row into the screen. Rows and columns outside the
// screen are decoded (the stream is sequential) but not drawn.
Status DrawImage(const FirstImage& image, Bitmap32& screen) {
  const ImageDescriptor& d = image.descriptor;
  if (!HasPixels(d)) return Status::Ok();  // no pixels and no data read
  if (!CodeSizeTaken(image)) {
    return MakeError(ErrorCode::Malformed, Tr("Message", "The GIF image data are damaged."));
  }
  const int64_t visibleWidth = std::min<int64_t>(d.width, int64_t{screen.width} - d.left);
  const int64_t visibleHeight = std::min<int64_t>(d.height, int64_t{screen.height} - d.top);
  if (visibleWidth <= 0 || visibleHeight <= 0) return Status::Ok();

  // The transparent index keeps its colour, as every transparent pixel does.
  ColorTable colors = image.colors;
  if (image.control.transparent) {
    uint32_t& transparent = colors[image.control.transparentIndex];
    transparent = WithAlpha(transparent, 0);
  }

  GifLzwDecoder lzw(image.minCodeSize, image.data);
  std::vector<uint8_t> indices(d.width);
  RowOrder order(d.height, d.interlaced);
  for (int64_t y = order.next(); y >= 0; y = order.next()) {
    // Without interlace the rows below the screen need not be decoded at all.
    if (!d.interlaced && y >= visibleHeight) break;
    auto produced = lzw.read(indices);
    PICT_TRY(produced);
    if (y < visibleHeight) {
      const int64_t n = std::min<int64_t>(visibleWidth, static_cast<int64_t>(*produced));
      uint32_t* out = screen.row(static_cast<int32_t>(d.top + y)).data() + d.left;
      for (int64_t x = 0; x < n; ++x) out[x] = colors[indices[x]];
    }
    if (*produced < indices.size()) break;  // the stream ended: the rest keeps the background
  }
  return Status::Ok();
}

struct GifStructure {
  uint16_t screenWidth = 0;
  uint16_t screenHeight = 0;
  FirstImage first;
};

// The header and every block up to the trailer, with the screen's size checked against the
// limits.
Result<GifStructure> ReadStructure(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kSignature[] = {'G', 'I', 'F', '8'};
  if (bytes.size() < sizeof kSignature || !std::equal(kSignature, kSignature + 4, bytes.begin())) {
    return MakeError(ErrorCode::Malformed, Tr("Message", "The file is not a GIF picture."));
  }
  if (bytes.size() < kHeaderSize) return Truncated();

  ByteReader r(bytes);
  r.skip(6);  // signature and version letters: GIF87a and GIF89a read alike
  const uint16_t screenWidth = r.u16();
  const uint16_t screenHeight = r.u16();
  const uint8_t packed = r.u8();
  r.skip(2);  // background colour index and aspect ratio: not used for the first image

  ColorTable globalColors{};
  if (packed & kColorTableFlag) {
    ReadColorTable(r, ColorTableEntries(packed), globalColors);
    if (r.failed()) return Truncated();
  }
  // The walk reads no more than the file holds, so a file cut before its first image is
  // reported as cut whatever size its header claims.
  auto first = WalkBlocks(r, globalColors);
  PICT_TRY(first);
  PICT_TRY(CheckImageSize(screenWidth, screenHeight));
  return GifStructure{screenWidth, screenHeight, std::move(first).value()};
}

}  // namespace

Result<Bitmap32> DecodeGif(std::span<const uint8_t> bytes, PixelWord background) {
  auto gif = ReadStructure(bytes);
  PICT_TRY(gif);
  Bitmap32 screen(gif->screenWidth, gif->screenHeight, background);
  PICT_TRY(DrawImage(gif->first, screen));
  return screen;
}

std::optional<HeaderFacts> GifHeaderFacts(std::span<const uint8_t> bytes) {
  const auto gif = ReadStructure(bytes);
  if (!gif.ok()) return std::nullopt;
  const FirstImage& first = gif->first;
  if (HasPixels(first.descriptor) && (!CodeSizeTaken(first) || first.control.transparent))
    return std::nullopt;
  return HeaderFacts{{gif->screenWidth, gif->screenHeight}, kGifFileBitDepth};
}

std::optional<PictureSize> GifScreenSize(std::span<const uint8_t> bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  ByteReader r(bytes);
  r.skip(6);  // signature and version
  const uint16_t width = r.u16();
  return PictureSize{width, r.u16()};
}

}  // namespace pict
