#pragma once
// The row spans a drawing wrote, for a preview that must cost what it touches: a figure's
// bounding rectangle can be the whole picture (an ellipse across it, a diagonal line), while the
// pixels it sets are a thin band. The drawing primitives append every run they write; the edit
// loop restores and refreshes just those runs. Runs may overlap, which a restore or a refresh
// tolerates; a run that continues the previous one on the same row is merged into it, and
// `coalesce` joins the rest: a wide pen logs one run per footprint row and point, so a steep
// stroke would otherwise copy and re-render each of its rows once per footprint row. The log
// and its work space keep their capacity between moves, so a drag allocates only while its
// figures grow.

#include <algorithm>
#include <array>
#include <cstddef>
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

  // Makes this log the union of itself and `other`, both coalesced: one merge of the two, then
  // the spans that overlap or touch joined.
  void unite(const TouchedSpans& other) {
    scratch_.resize(spans_.size() + other.spans_.size());
    std::merge(spans_.begin(), spans_.end(), other.spans_.begin(), other.spans_.end(),
               scratch_.begin(), Before);
    spans_.swap(scratch_);
    bounds_ = bounds_.united(other.bounds_);
    coalesce();
  }

  // Orders the spans by row and column and makes the spans of a row that overlap or touch one.
  // The pixels covered stay the same. A figure's log is mostly a few runs in row order (one per
  // pen row or edge, down or up the figure), which are merged; any other log is ordered by
  // counting its rows, in time linear in the spans and rows.
  void coalesce() {
    if (spans_.size() < 2) return;
    if (!mergeRuns()) {
      const auto rows = static_cast<size_t>(int64_t{bounds_.bottom} - bounds_.top);
      if (rows > 4 * spans_.size())
        std::sort(spans_.begin(), spans_.end(), Before);  // a few spans far apart
      else
        sortByRows(rows);
    }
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
  static bool Before(const RowSpan& a, const RowSpan& b) {
    return a.y != b.y ? a.y < b.y : a.left < b.left;
  }

  // Orders a log of at most kMergedRuns runs, each in row order or in reverse; false for any
  // other log (which keeps its spans, in another order).
  static constexpr size_t kMergedRuns = 16;
  bool mergeRuns() {
    const auto at = [&](size_t i) { return spans_.begin() + static_cast<std::ptrdiff_t>(i); };
    const size_t n = spans_.size();
    std::array<size_t, kMergedRuns> ends{};
    size_t runs = 0;
    for (size_t start = 0; start < n;) {
      if (runs == kMergedRuns) return false;
      size_t end = start + 1;
      if (end < n && Before(spans_[end], spans_[start])) {
        while (end < n && Before(spans_[end], spans_[end - 1])) ++end;
        std::reverse(at(start), at(end));
      } else {
        while (end < n && !Before(spans_[end], spans_[end - 1])) ++end;
      }
      ends[runs++] = end;
      start = end;
    }
    if (runs > 1) scratch_.resize(n);
    while (runs > 1) {
      size_t merged = 0, start = 0;
      for (size_t r = 0; r < runs; r += 2) {
        const size_t middle = ends[r], end = r + 1 < runs ? ends[r + 1] : middle;
        std::merge(at(start), at(middle), at(middle), at(end),
                   scratch_.begin() + static_cast<std::ptrdiff_t>(start), Before);
        ends[merged++] = end;
        start = end;
      }
      spans_.swap(scratch_);
      runs = merged;
    }
    return true;
  }

  void sortByRows(size_t rows) {
    rowEnds_.assign(rows + 1, 0);
    for (const RowSpan& s : spans_) ++rowEnds_[static_cast<size_t>(s.y - bounds_.top) + 1];
    for (size_t r = 1; r <= rows; ++r) rowEnds_[r] += rowEnds_[r - 1];
    scratch_.resize(spans_.size());
    // Row r's spans go to [rowEnds_[r], rowEnds_[r + 1]), which leaves rowEnds_[r] at its end.
    for (const RowSpan& s : spans_)
      scratch_[rowEnds_[static_cast<size_t>(s.y - bounds_.top)]++] = s;
    spans_.swap(scratch_);
    // A row holds a few spans: an insertion sort, which never crosses a row since the rows are
    // in order already. Should a row hold many out of order, a plain sort takes over.
    size_t budget = 8 * spans_.size();
    for (size_t i = 1; i < spans_.size(); ++i) {
      const RowSpan s = spans_[i];
      size_t j = i;
      for (; j > 0 && Before(s, spans_[j - 1]); --j) spans_[j] = spans_[j - 1];
      spans_[j] = s;
      if ((budget -= std::min(budget, i - j)) == 0) {
        std::sort(spans_.begin(), spans_.end(), Before);
        return;
      }
    }
  }

  std::vector<RowSpan> spans_;
  PixelRect bounds_;
  // The counting order's work space, kept between moves like the log.
  std::vector<RowSpan> scratch_;
  std::vector<size_t> rowEnds_;
};

}  // namespace pict
