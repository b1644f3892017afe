#pragma once
// One step of the undo history: what an edit changed, kept as the pixels on the other side of
// it. While the step is done they are the pixels as they were before the edit; undoing swaps
// them with the image's, so that they become the pixels as the edit left them, ready for
// Repeat, and repeating swaps them back. Nothing is copied twice and nothing is allocated to
// step.
//
// A step holds row spans of pixels (what a tool, a fill or a paste-back wrote), in the order
// they were kept, and for an operation on the whole picture or a change of its size the whole
// picture, kept before any span. Spans kept later may cover pixels kept earlier: undoing walks
// them backwards and repeating forwards, so each swap meets the pixels it was taken from.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/bitmap32.h"
#include "core/large_buffer.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"

namespace pict {

// The row spans of `area`, one a row (`area` inside the picture).
std::vector<RowSpan> SpansOfRect(const PixelRect& area);

class HistoryStep {
 public:
  explicit HistoryStep(uint64_t stateId) : stateId_(stateId) {}

  // Names the state this step leads to.
  uint64_t stateId() const { return stateId_; }
  // What the step keeps: its pixels and its span records.
  size_t bytes() const { return bytes_; }
  bool empty() const { return patches_.empty() && !picture_; }

  // Keeps the pixels of `spans` (clipped to `image`; they may overlap) as `image` has them.
  // Returns the bytes it added. Everything is allocated before anything is kept: on
  // std::bad_alloc the step is as it was.
  size_t keepSpans(const Bitmap32& image, std::span<const RowSpan> spans);
  // Keeps the whole picture as it was; only as the step's first record.
  size_t keepPicture(Bitmap32&& before) noexcept;

  // Undo and Repeat: swap the kept pixels with the image's. Never allocates.
  void undo(Bitmap32& image) noexcept;
  void repeat(Bitmap32& image) noexcept;

 private:
  struct Patch {
    std::vector<RowSpan> spans;    // ordered by row and column, never overlapping
    LargeVector<uint32_t> pixels;  // the spans' pixels one after another
  };
  static void Swap(Bitmap32& image, Patch& patch) noexcept;

  uint64_t stateId_;
  size_t bytes_ = 0;
  std::optional<Bitmap32> picture_;
  std::vector<Patch> patches_;
};

}  // namespace pict
