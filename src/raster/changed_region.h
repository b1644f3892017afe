#pragma once
// Collects the pixels a drawing touched into one bounding rectangle, which the edit then
// restores, commits and shows instead of the whole image.

#include <cstdint>

#include "core/pixel_rect.h"

namespace pict {

class ChangedRegion {
 public:
  void add(int32_t x, int32_t y) { add(PixelRect{x, y, 1, 1}); }
  void add(const PixelRect& r) { bounds_ = UnionOf(bounds_, r); }
  void clear() { bounds_ = {}; }

  bool empty() const { return bounds_.empty(); }
  const PixelRect& bounds() const { return bounds_; }

 private:
  PixelRect bounds_;
};

}  // namespace pict
