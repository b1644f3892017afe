#pragma once
// The row spans a drawing wrote, for a preview that must cost what it touches: a figure's
// bounding rectangle can be the whole picture (an ellipse across it, a diagonal line), while the
// pixels it sets are a thin band. The drawing primitives append every run they write; the edit
// loop restores and refreshes just those runs. Runs may overlap, which a restore or a refresh
// tolerates; a run that continues the previous one on the same row is merged into it, and
// `coalesce` joins the rest: a wide pen logs one run per footprint row and point, so a steep
// stroke would otherwise copy and re-render each of its rows once per footprint row. The log
// keeps its capacity between moves, so a drag allocates only while its figures grow.

#include <algorithm>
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

  // Adds every span of `other`.
  void append(const TouchedSpans& other) {
    spans_.insert(spans_.end(), other.spans_.begin(), other.spans_.end());
    bounds_ = bounds_.united(other.bounds_);
  }

  // Orders the spans by row and column and makes the spans of a row that overlap or touch one.
  // The pixels covered stay the same; nothing is allocated.
  void coalesce() {
    if (spans_.empty()) return;
    auto before = [](const RowSpan& a, const RowSpan& b) {
      return a.y != b.y ? a.y < b.y : a.left < b.left;
    };
    if (!std::is_sorted(spans_.begin(), spans_.end(), before))
      std::sort(spans_.begin(), spans_.end(), before);
    size_t kept = 0;
    for (size_t i = 1; i < spans_.size(); ++i) {
      RowSpan& last = spans_[kept];
      const RowSpan& s = spans_[i];
      if (s.y == last.y && s.left <= last.right)
        last.right = std::max(last.right, s.right);
      else
        spans_[++kept] = s;
    }
    spans_.resize(kept + 1);
  }

  const std::vector<RowSpan>& spans() const { return spans_; }
  // The rectangle around every span.
  const PixelRect& bounds() const { return bounds_; }

 private:
  std::vector<RowSpan> spans_;
  PixelRect bounds_;
};

}  // namespace pict
