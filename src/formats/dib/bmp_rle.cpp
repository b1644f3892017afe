#include "formats/dib/bmp_rle.h"

#include <algorithm>

namespace pict {
namespace {

// The escape codes that follow a zero count.
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfPicture = 1;
constexpr uint8_t kDelta = 2;

class RleCanvas {
 public:
  RleCanvas(Bitmap32& picture, const BmpLayout& layout) : picture_(picture), layout_(layout) {}

  // Pixel k of a run or literal gets index(k); x moves on by count either way.
  template <class IndexOf>
  void put(uint32_t count, IndexOf index) {
    if (y_ < picture_.height && x_ < picture_.width) {
      // Rows of a compressed picture are stored bottom-up, as Bitmap32 keeps them.
      uint32_t* row = picture_.pixels.data() + static_cast<size_t>(y_) * picture_.width;
      const int64_t end = std::min<int64_t>(x_ + count, picture_.width);
      for (int64_t x = x_; x < end; ++x)
        row[x] = layout_.palette[index(static_cast<uint32_t>(x - x_))];
    }
    x_ += count;
  }
  void endLine() {
    x_ = 0;
    ++y_;
  }
  void move(uint8_t dx, uint8_t dy) {
    x_ += dx;
    y_ += dy;
  }
  bool done() const { return y_ >= picture_.height; }
  // Every row was reached: the last one may end without its end-of-line code.
  bool reachedEnd() const { return done() || (y_ == picture_.height - 1 && x_ >= picture_.width); }

 private:
  Bitmap32& picture_;
  const BmpLayout& layout_;
  int64_t x_ = 0;
  int64_t y_ = 0;
};

}  // namespace

RlePicture DecodeBmpRle(std::span<const uint8_t> bytes, const BmpLayout& layout) {
  const bool rle4 = layout.coding == BmpCoding::Rle4;
  Bitmap32 picture(layout.width, layout.height);
  RleCanvas canvas(picture, layout);
  const uint8_t* p = bytes.data() + layout.pixelOffset;
  const uint8_t* end = bytes.data() + bytes.size();
  bool endCode = false;
  while (end - p >= 2 && !canvas.done()) {
    const uint8_t count = p[0];
    const uint8_t value = p[1];
    p += 2;
    if (count > 0) {
      // A run: RLE4 alternates the two nibbles of its byte, high first.
      if (rle4) {
        canvas.put(count, [&](uint32_t k) { return k % 2 == 0 ? value >> 4 : value & 15; });
      } else {
        canvas.put(count, [&](uint32_t) { return value; });
      }
    } else if (value == kEndOfLine) {
      canvas.endLine();
    } else if (value == kEndOfPicture) {
      endCode = true;
      break;
    } else if (value == kDelta) {
      if (end - p < 2) break;
      canvas.move(p[0], p[1]);
      p += 2;
    } else {
      // A literal of `value` pixels, padded to a 16-bit boundary.
      const size_t length = rle4 ? (value + 1u) / 2 : value;
      if (static_cast<size_t>(end - p) < length) break;
      const uint8_t* literal = p;
      if (rle4) {
        canvas.put(value, [&](uint32_t k) {
          return k % 2 == 0 ? literal[k / 2] >> 4 : literal[k / 2] & 15;
        });
      } else {
        canvas.put(value, [&](uint32_t k) { return literal[k]; });
      }
      p += std::min<size_t>((length + 1) & ~size_t{1}, static_cast<size_t>(end - p));
    }
  }
  // The loop stops at the end code, after the last row, or where the data run out.
  const bool damaged = !endCode && !canvas.reachedEnd();
  return {std::move(picture), damaged};
}

}  // namespace pict
