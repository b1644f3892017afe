#pragma once
// The row spans a drawing wrote, for a preview that must cost what it touches: a figure's
// bounding rectangle can be the whole picture (an ellipse across it, a diagonal line), while the
// pixels it sets are a thin band. The drawing primitives append every run they write; the edit
// loop restores and refreshes just those runs. Runs may overlap, which a restore or a refresh
// tolerates; a run that continues the previous one on the same row is merged into it. The log
// keeps its capacity between moves, so a drag allocates only while its figures grow.

#include <cstdint>
#include <vector>

#include "core/pixel_rect.h"

namespace pict {

struct RowSpan {
  int32_t y = 0;
  int32_t left = 0;   // first column
  int32_t right = 0;  // one past the last column
  bool operator==(const RowSpan&) const = default;
};

class TouchedSpans {
 public:
  void clear() {
    spans_.clear();
    bounds_ = {};
  }

  void add(int32_t y, int32_t left, int32_t right) {
    if (right <= left) return;
    bounds_ = bounds_.united({left, y, right, y + 1});
    if (!spans_.empty()) {
      RowSpan& last = spans_.back();
      if (last.y == y && left <= last.right && right >= last.left) {
        last.left = left < last.left ? left : last.left;
        last.right = right > last.right ? right : last.right;
        return;
      }
    }
    spans_.push_back({y, left, right});
  }

  const std::vector<RowSpan>& spans() const { return spans_; }
  // The rectangle around every span.
  const PixelRect& bounds() const { return bounds_; }

 private:
  std::vector<RowSpan> spans_;
  PixelRect bounds_;
};

}  // namespace pict
