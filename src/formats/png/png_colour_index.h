#pragma once
// The colours of a picture that a PNG palette can hold: at most 256, alpha included, in order of
// first appearance, each with its palette index. An opaque picture's words are its colours, so
// its palette is what it always was.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/bitmap32.h"

namespace pict {

class PngColourIndex {
 public:
  static constexpr size_t kMaxColours = 256;

  // True when the picture holds at most 256 colours.
  bool build(const Bitmap32& image);
  // The palette index of a colour the picture holds. Only reads, so the threads that write a
  // file's rows may share one index.
  uint8_t indexOf(uint32_t pixel) const;
  const std::vector<uint32_t>& colours() const { return colours_; }
  // Entries up to the last one that is not opaque: the length of the transparency chunk, which
  // leaves the entries after it opaque. 0 when every colour is opaque.
  size_t transparentEntries() const;

 private:
  // An open-addressed table four times the largest palette, probed from the top bits of a
  // Fibonacci hash: a probe meets a free slot within a few steps.
  static constexpr int kSlotBits = 10;
  static constexpr size_t kSlots = size_t{1} << kSlotBits;
  static constexpr int16_t kFree = -1;
  static size_t firstSlot(uint32_t pixel) { return (pixel * 2654435761u) >> (32 - kSlotBits); }
  static size_t nextSlot(size_t slot) { return (slot + 1) & (kSlots - 1); }
  // Adds `pixel` if it is new; false when the palette is full.
  bool add(uint32_t pixel);

  std::array<uint32_t, kSlots> keys_{};
  std::array<int16_t, kSlots> indices_{};
  std::vector<uint32_t> colours_;
};

}  // namespace pict
