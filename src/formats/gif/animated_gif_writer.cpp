/*
 * Collects frames and turns them into one GIF file. begin clears the state, add checks and stores
 * each frame, and finish does the rest in one pass: it builds a palette over all frames, maps them
 * to index images, picks a way to code each one, and writes the blocks. The choice falls between a
 * frame cropped to its opaque part, a whole frame, and the difference from the frame before; all
 * three go through the same FrameCoder. Frames stay in memory until finish, because the shared
 * palette needs every one of them.
 */
#include "formats/gif/animated_gif_writer.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "core/alpha.h"
#include "core/byte_writer.h"
#include "core/grouped_number.h"
#include "core/translation.h"
#include "formats/dib/bitmap_checks.h"
#include "formats/gif/frame_difference.h"
#include "formats/gif/gif_blocks.h"
#include "formats/gif/index_image.h"
#include "formats/gif/lzw_encoder.h"
#include "formats/palette/palette.h"

namespace pict {
namespace {

constexpr int kMaxGifColours = 256;
constexpr uint8_t kScreenGlobalTable = 0xF0;  // global table, colour resolution 8 bits
// Graphic control packed fields: disposal 1 (leave the frame), disposal 2 (restore to the
// background), and the transparent colour flag.
constexpr uint8_t kControlKeep = 0x04;
constexpr uint8_t kControlClear = 0x08;
constexpr uint8_t kControlTransparentFlag = 0x01;
// Only a filler for the field: frames that use it leave kControlTransparentFlag clear, so index 0
// is still drawn.
constexpr uint8_t kNoTransparentIndex = 0;
constexpr int32_t kMaxGifAxis = 0xFFFF;  // screen and image sizes are 16-bit fields

// One frame as it goes into the file.
struct CodedFrame {
  IndexRect rect;
  uint8_t controlPacked = kControlKeep;
  uint8_t transparentIndex = kNoTransparentIndex;
  std::vector<uint8_t> data;
};

class FrameCoder {
 public:
  FrameCoder(int codeSize, bool interlace) : codeSize_(codeSize), interlace_(interlace) {}

  // LZW data of the rectangle's rows at the start of `indices`.
  std::vector<uint8_t> code(std::span<uint8_t> indices, const IndexRect& rect) const {
    // Expects the rectangle's rows packed end to end, with no gaps from the full frame's width.
    // Interlacing reorders them in place, so callers pass a copy they can spare.
    const auto rows = indices.first(static_cast<size_t>(rect.width) * rect.height);
    if (interlace_) InterlaceRows(rows, rect.width, rect.height);
    return LzwEncode(rows, codeSize_);
  }

 private:
  int codeSize_;
  bool interlace_;
};

CodedFrame WholeFrame(const IndexImage& frame, const FrameCoder& coder) {
  std::vector<uint8_t> indices = frame.indices;
  const IndexRect rect{0, 0, frame.width, frame.height};
  return {rect, kControlKeep, kNoTransparentIndex, coder.code(indices, rect)};
}

CodedFrame CroppedFrame(const IndexImage& frame, uint8_t transparent, const FrameCoder& coder) {
  std::vector<uint8_t> indices = frame.indices;
  const IndexRect rect = CropToOpaque(indices, frame.width, frame.height, transparent);
  return {rect, kControlClear | kControlTransparentFlag, transparent, coder.code(indices, rect)};
}

// The shorter of the frame's difference with and without a transparent index; the one without
// wins a tie.
CodedFrame DifferenceFrame(const IndexImage& frame, const IndexImage& previous, int colourCount,
                           const FrameCoder& coder) {
  std::vector<uint8_t> plain = frame.indices;
  const FrameDifference opaque =
      DiffFrames(plain, previous.indices, frame.width, frame.height, colourCount, false);
  // A second copy, because DiffFrames moves the rectangle's rows within the buffer it is given.
  std::vector<uint8_t> marked = frame.indices;
  const FrameDifference seeThrough =
      DiffFrames(marked, previous.indices, frame.width, frame.height, colourCount, true);
  // The comparison has to come before any coding: with interlacing on, code() reorders the rows of
  // `plain`, and equal buffers would then look different.
  const size_t rectBytes = static_cast<size_t>(opaque.rect.width) * opaque.rect.height;
  // Coding the same bytes again can only give the same length, which loses the tie.
  const bool marksSomething =
      seeThrough.transparentIndex &&
      !std::equal(marked.begin(), marked.begin() + rectBytes, plain.begin());

  CodedFrame best{opaque.rect, kControlKeep, kNoTransparentIndex, coder.code(plain, opaque.rect)};
  if (!marksSomething) return best;
  std::vector<uint8_t> data = coder.code(marked, seeThrough.rect);
  if (data.size() < best.data.size()) {
    best = {seeThrough.rect, kControlKeep | kControlTransparentFlag, *seeThrough.transparentIndex,
            std::move(data)};
  }
  return best;
}

}  // namespace

// Frames left from a file that was never finished are dropped here.
void AnimatedGifWriter::begin(const AnimatedGifOptions& options) {
  options_ = options;
  frames_.clear();
  screenWidth_ = 0;
  screenHeight_ = 0;
  pixels_ = 0;
  begun_ = true;
}

// Changes nothing, so it can be asked any number of times. The screen can be far larger than the
// frames: one of 10000 x 10 and one of 10 x 10000 hold 200,000 pixels together but need a screen
// of 100,000,000.
Status AnimatedGifWriter::checkRoomFor(int64_t width, int64_t height) const {
  // Each side is within a picture's, so only the screen's area can outgrow the budget.
  const int64_t screenWidth = std::max(screenWidth_, width);
  const int64_t screenHeight = std::max(screenHeight_, height);
  if (screenWidth * screenHeight > kMaxImagePixels) {
    return MakeError(ErrorCode::TooLarge,
                     Substitute(Tr("Message",
                                   "The animated GIF's screen, as wide as its widest frame and as "
                                   "high as its highest, would be %1 x %2 pixels, more than "
                                   "Pictorine can hold (%3 pixels in all)."),
                                {GroupedNumber(screenWidth), GroupedNumber(screenHeight),
                                 GroupedNumber(kMaxImagePixels)}));
  }
  if (pixels_ + width * height > kMaxAnimationPixels) {
    return MakeError(
        ErrorCode::TooLarge,
        Substitute(Tr("Message",
                      "The animated GIF's frames would hold %1 pixels in all, more "
                      "than the %2 an animation may have."),
                   {GroupedNumber(pixels_ + width * height), GroupedNumber(kMaxAnimationPixels)}));
  }
  return Status::Ok();
}

// All checks come before the first change, so a refused frame leaves the writer as it was and
// others can still be added.
Status AnimatedGifWriter::add(Bitmap32 frame) {
  if (!begun_)
    return MakeError(ErrorCode::InvalidArgument,
                     "The animated GIF writer was given a frame before it began a file.");
  PICT_TRY(CheckWritableImage(frame));
  if (frame.width > kMaxGifAxis || frame.height > kMaxGifAxis) {
    return MakeError(ErrorCode::TooLarge,
                     Tr("Message", "A GIF frame is at most 65535 pixels wide and high."));
  }
  PICT_TRY(checkRoomFor(frame.width, frame.height));
  // The size is read before the move below, after which `frame` should no longer be relied on.
  const int64_t width = frame.width;
  const int64_t height = frame.height;
  frames_.push_back(std::move(frame));
  screenWidth_ = std::max(screenWidth_, width);
  screenHeight_ = std::max(screenHeight_, height);
  pixels_ += width * height;
  return Status::Ok();
}

// A call without frames returns before begun_ is cleared, so a writer that has begun can still
// take frames after that refusal.
Result<std::vector<uint8_t>> AnimatedGifWriter::finish() {
  if (!begun_ || frames_.empty()) {
    return MakeError(ErrorCode::InvalidArgument,
                     Tr("Message", "An animated GIF needs at least one frame."));
  }
  begun_ = false;
  std::vector<Bitmap32> frames = std::move(frames_);

  // The 32-bit maximum is enough here: add lets no side exceed 65535.
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  for (const Bitmap32& f : frames) {
    screenWidth = std::max(screenWidth, f.width);
    screenHeight = std::max(screenHeight, f.height);
  }
  const bool sameSizes = std::all_of(frames.begin(), frames.end(), [&](const Bitmap32& f) {
    return f.width == screenWidth && f.height == screenHeight;
  });

  // Frames with transparency give their pixels below the mask threshold an index of their own,
  // after the palette of the rest; opaque animations keep the whole table as before.
  const bool alpha = std::any_of(frames.begin(), frames.end(),
                                 [](const Bitmap32& f) { return HasTransparency(f); });
  PaletteTable palette{};
  int count = 0;
  std::optional<uint8_t> alphaIndex;
  if (alpha) {
    // Owns the pixels that `parts` only points into, so it must live until BuildPalette returns.
    std::vector<std::vector<uint32_t>> shown;
    shown.reserve(frames.size());
    for (const Bitmap32& f : frames) shown.push_back(ShownPixels(f.pixels));
    std::vector<std::span<const uint32_t>> parts(shown.begin(), shown.end());
    // One entry is held back for transparency. With 255 colours found, they take indices 0 to 254,
    // alphaIndex is 255 and count becomes 256.
    const int opaque = BuildPalette(kMaxGifColours - 1, parts, palette);
    palette[opaque] = 0;
    alphaIndex = static_cast<uint8_t>(opaque);
    count = opaque + 1;
  } else {
    std::vector<std::span<const uint32_t>> parts;
    parts.reserve(frames.size());
    for (const Bitmap32& f : frames) parts.emplace_back(f.pixels);
    count = BuildPalette(kMaxGifColours, parts, palette);
  }
  // The transparent entry, last in the table, is left out of the lookup; otherwise an opaque pixel
  // could map to it and vanish.
  const LookupPalette lookup(palette, alphaIndex ? count - 1 : count);
  std::vector<IndexImage> indexed;
  indexed.reserve(frames.size());
  for (Bitmap32& f : frames) {
    indexed.push_back(alphaIndex ? MapToIndexImage(f, lookup, *alphaIndex)
                                 : MapToIndexImage(f, lookup));
    f = Bitmap32();  // the index image replaces it
  }

  // GIF stores a table of 2^(n+1) entries as n: 256 entries give 7 here and a code size of 8.
  const int tableBits = ColorTableBits(count);
  const FrameCoder coder(tableBits + 1, options_.interlace);
  const uint8_t firstTopLeft = indexed.front().indices.front();
  // A transparent pixel must not show the frame before it, so with alpha every frame is cropped
  // and cleared as with the option; the option's top-left colour is then transparent as well.
  std::optional<uint8_t> seeThrough;
  if (alphaIndex) {
    seeThrough = alphaIndex;
    // A graphic control block names just one transparent index, so the option's colour is merged
    // into the alpha index. If the corner already has that index, there is nothing to replace.
    if (options_.transparent && firstTopLeft != *alphaIndex) {
      for (IndexImage& frame : indexed)
        std::replace(frame.indices.begin(), frame.indices.end(), firstTopLeft, *alphaIndex);
    }
  } else if (options_.transparent) {
    seeThrough = firstTopLeft;
  }

  std::vector<CodedFrame> coded;
  coded.reserve(indexed.size());
  for (size_t i = 0; i < indexed.size(); ++i) {
    // The order of the cases matters: transparency rules out differences, and a difference needs
    // an earlier frame of equal size. indexed[i - 1] still holds the full frame, since the coding
    // functions work on copies.
    if (seeThrough) {
      coded.push_back(CroppedFrame(indexed[i], *seeThrough, coder));
    } else if (i == 0 || !sameSizes) {
      coded.push_back(WholeFrame(indexed[i], coder));
    } else {
      coded.push_back(
          DifferenceFrame(indexed[i], indexed[i - 1], DifferenceColourCount(count), coder));
    }
  }

  std::vector<uint8_t> file;
  ByteWriter out(file);
  WriteHeader(out);
  // The background index is the transparent one if there is alpha, otherwise the first frame's
  // top-left colour.
  WriteLogicalScreen(out, screenWidth, screenHeight,
                     static_cast<uint8_t>(kScreenGlobalTable | tableBits),
                     alphaIndex.value_or(firstTopLeft));
  WriteColorTable(out, palette, count, tableBits);
  WriteLoopingExtension(out);
  const uint8_t descriptorPacked = options_.interlace ? kImageInterlaced : 0;
  for (const CodedFrame& frame : coded) {
    // The control block applies to the image that follows it, so it has to precede that frame's
    // descriptor and data.
    WriteGraphicControl(out, frame.controlPacked, options_.delay, frame.transparentIndex);
    WriteImageDescriptor(out, frame.rect, descriptorPacked);
    WriteImageData(out, frame.data);
  }
  WriteTrailer(out);
  return file;
}

}  // namespace pict
