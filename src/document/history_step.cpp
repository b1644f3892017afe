#include "document/history_step.h"

#include <algorithm>
#include <utility>

namespace pict {
namespace {

// `spans` clipped to a picture of `width` x `height`, ordered, with the spans of a row that
// overlap or touch joined: each pixel is kept once, so a swap cannot meet it twice.
std::vector<RowSpan> Normalised(std::span<const RowSpan> spans, int32_t width, int32_t height) {
  std::vector<RowSpan> out;
  out.reserve(spans.size());
  for (RowSpan s : spans) {
    if (s.y < 0 || s.y >= height) continue;
    s.left = std::max(s.left, 0);
    s.right = std::min(s.right, width);
    if (s.left < s.right) out.push_back(s);
  }
  const auto before = [](const RowSpan& a, const RowSpan& b) {
    return a.y != b.y ? a.y < b.y : a.left < b.left;
  };
  if (!std::is_sorted(out.begin(), out.end(), before)) std::sort(out.begin(), out.end(), before);
  size_t kept = 0;
  for (size_t i = 1; i < out.size(); ++i) {
    RowSpan& last = out[kept];
    if (out[i].y == last.y && out[i].left <= last.right)
      last.right = std::max(last.right, out[i].right);
    else
      out[++kept] = out[i];
  }
  if (!out.empty()) out.resize(kept + 1);
  return out;
}

}  // namespace

std::vector<RowSpan> SpansOfRect(const PixelRect& area) {
  std::vector<RowSpan> spans;
  if (area.empty()) return spans;
  spans.reserve(static_cast<size_t>(area.height()));
  for (int32_t y = area.top; y < area.bottom; ++y) spans.push_back({y, area.left, area.right});
  return spans;
}

size_t HistoryStep::keepSpans(const Bitmap32& image, std::span<const RowSpan> spans) {
  std::vector<RowSpan> kept = Normalised(spans, image.width, image.height);
  if (kept.empty()) return 0;
  size_t count = 0;
  for (const RowSpan& s : kept) count += static_cast<size_t>(s.right - s.left);
  LargeVector<uint32_t> pixels(count);  // written just below
  // Room first, so that the push below cannot throw; doubled, so that the many keeps of one
  // step (a text box's edits after its paste-back) cost linear time, not quadratic.
  if (patches_.size() == patches_.capacity())
    patches_.reserve(std::max<size_t>(4, 2 * patches_.size()));
  uint32_t* out = pixels.data();
  for (const RowSpan& s : kept) {
    const uint32_t* row = image.row(s.y).data();
    out = std::copy(row + s.left, row + s.right, out);
  }
  const size_t added = count * sizeof(uint32_t) + kept.size() * sizeof(RowSpan);
  patches_.push_back({std::move(kept), std::move(pixels)});
  bytes_ += added;
  return added;
}

size_t HistoryStep::keepPicture(Bitmap32&& before) noexcept {
  const size_t added = before.byteSize();
  picture_.emplace(std::move(before));
  bytes_ += added;
  return added;
}

void HistoryStep::Swap(Bitmap32& image, Patch& patch) noexcept {
  uint32_t* kept = patch.pixels.data();
  for (const RowSpan& s : patch.spans) {
    uint32_t* row = image.row(s.y).data();
    kept = std::swap_ranges(row + s.left, row + s.right, kept);
  }
}

void HistoryStep::undo(Bitmap32& image) noexcept {
  for (auto p = patches_.rbegin(); p != patches_.rend(); ++p) Swap(image, *p);
  if (picture_) std::swap(image, *picture_);
}

void HistoryStep::repeat(Bitmap32& image) noexcept {
  if (picture_) std::swap(image, *picture_);
  for (Patch& p : patches_) Swap(image, p);
}

}  // namespace pict
