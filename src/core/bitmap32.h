#pragma once
// The shared pixel layout: 32-bit words 0x00RRGGBB, rows stored bottom-up without padding.
// Image coordinates put (0, 0) at the top-left, so pixel (x, y) is word
// (height - 1 - y) * width + x.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "core/color.h"
#include "core/large_buffer.h"

namespace pict {

struct Bitmap32 {
  int32_t width = 0;
  int32_t height = 0;
  LargeVector<uint32_t> pixels;

  Bitmap32() = default;
  // Callers check CheckImageSize first; this only allocates.
  Bitmap32(int32_t w, int32_t h, PixelWord fill = 0)
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

  // A bitmap whose pixels are not yet written, for a pass that writes every one of them.
  static Bitmap32 ForOverwrite(int32_t w, int32_t h) {
    Bitmap32 b;
    b.pixels = LargeVector<uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h));
    b.width = w;
    b.height = h;
    return b;
  }

  // Takes a new size whose pixels a pass will all write: the buffer is kept when it has room,
  // else replaced by one with an eighth more, so that a picture resized a little at every
  // step of a drag allocates (and faults in) new memory only now and then. Throws before
  // anything changed.
  void reshapeForOverwrite(int32_t w, int32_t h) {
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (count > pixels.capacity()) {
      LargeVector<uint32_t> room;
      room.reserve(count + count / 8);
      room.resize(count);
      pixels = std::move(room);
    } else {
      pixels.resize(count);
    }
    width = w;
    height = h;
  }

  bool empty() const { return pixels.empty(); }
  size_t pixelCount() const { return pixels.size(); }
  size_t byteSize() const { return pixels.size() * 4; }

  static size_t IndexOf(int32_t width, int32_t height, int32_t x, int32_t y) {
    return static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
           static_cast<size_t>(x);
  }
  uint32_t& at(int32_t x, int32_t y) { return pixels[IndexOf(width, height, x, y)]; }
  uint32_t at(int32_t x, int32_t y) const { return pixels[IndexOf(width, height, x, y)]; }
  bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // Row y in image coordinates (0 = top).
  std::span<uint32_t> row(int32_t y) {
    return {pixels.data() + IndexOf(width, height, 0, y), static_cast<size_t>(width)};
  }
  std::span<const uint32_t> row(int32_t y) const {
    return {pixels.data() + IndexOf(width, height, 0, y), static_cast<size_t>(width)};
  }

  bool operator==(const Bitmap32&) const = default;
};

}  // namespace pict
