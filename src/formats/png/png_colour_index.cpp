/*
 * Gathers a picture's distinct pixel words into a palette through a linearly probed hash table,
 * which must be built successfully before indices are looked up.
 */
#include "formats/png/png_colour_index.h"

#include "core/alpha.h"

namespace pict {

bool PngColourIndex::build(const Bitmap32& image) {
  indices_.fill(kFree);
  colours_.clear();
  for (uint32_t pixel : image.pixels) {
    if (!add(pixel)) return false;
  }
  return true;
}

bool PngColourIndex::add(uint32_t pixel) {
  size_t slot = firstSlot(pixel);
  while (indices_[slot] != kFree) {
    if (keys_[slot] == pixel) return true;
    slot = nextSlot(slot);
  }
  // Reached only for a new colour: repeats still pass at 256 colours, and the 257th fails.
  if (colours_.size() == kMaxColours) return false;
  keys_[slot] = pixel;
  indices_[slot] = static_cast<int16_t>(colours_.size());
  colours_.push_back(pixel);
  return true;
}

// An absent colour would end at a free slot, whose -1 turns into 255.
uint8_t PngColourIndex::indexOf(uint32_t pixel) const {
  size_t slot = firstSlot(pixel);
  while (indices_[slot] != kFree && keys_[slot] != pixel) slot = nextSlot(slot);
  return static_cast<uint8_t>(indices_[slot]);
}

size_t PngColourIndex::transparentEntries() const {
  for (size_t i = colours_.size(); i > 0; --i) {
    if (!IsOpaque(colours_[i - 1])) return i;
  }
  return 0;
}

}  // namespace pict
