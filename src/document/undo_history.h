#pragma once
// The edits of the image that Undo and Repeat step through, each kept as what it changed
// (history_step.h), so that a one-pixel line costs a few pixels and not a copy of the picture.
// The history holds the steps done (Undo takes the newest) and the steps undone after them
// (Repeat takes the oldest of those); a new step drops the undone ones.
//
// Depth: up to kMaxSteps steps, within a memory budget. When what the steps keep passes the
// budget, the oldest steps are dropped, never the newest: an edit larger than the whole budget
// can still be undone once. The budget is a quarter of the physical memory, at most 4 GiB.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/bitmap32.h"
#include "core/touched_spans.h"
#include "document/history_step.h"

namespace pict {

class UndoHistory {
 public:
  static constexpr size_t kMaxSteps = 1000;
  static constexpr size_t kMaxBudget = size_t{4} << 30;
  // A quarter of the physical memory, at most kMaxBudget.
  static size_t DefaultBudget();

  UndoHistory() : budget_(DefaultBudget()) {}

  // Start-up and open: no steps; the image is a new state.
  void reset();
  // Shutdown: every step is let go.
  void clearHistory() { reset(); }

  size_t budget() const { return budget_; }
  // Takes effect at once: the oldest steps over it are dropped.
  void setBudget(size_t bytes);
  // What the steps keep, in bytes.
  size_t bytes() const { return bytes_; }

  // Begins a new step after the current state; the undone steps are set aside, to come back
  // if the step is abandoned. std::bad_alloc leaves the history as it was.
  void beginStep();
  // Adds to the newest step (begun and not undone) the pixels of `spans` as `image` has them,
  // or the whole picture before it. keepSpans allocates first: on std::bad_alloc the step is
  // as it was.
  void keepSpans(const Bitmap32& image, std::span<const RowSpan> spans);
  void keepPicture(Bitmap32&& before) noexcept;
  bool newestIsEmpty() const { return done_ == 0 || steps_[done_ - 1].empty(); }
  // Takes back the step begun last, which kept nothing, and returns the undone steps it set
  // aside: the history is as it was before beginStep.
  void abandonStep() noexcept;

  bool canUndo() const { return done_ != 0; }
  bool canRepeat() const { return done_ != steps_.size(); }
  // The number of steps Undo / Repeat can take.
  int undoCount() const { return static_cast<int>(done_); }
  int redoCount() const { return static_cast<int>(steps_.size() - done_); }
  // Undo and Repeat: swap the step's pixels with `image`'s. Never allocate.
  void stepBack(Bitmap32& image) noexcept;
  void stepForward(Bitmap32& image) noexcept;

  // Names the current state; no two states of a run share a name, so a saved state is known
  // again after undo and redo.
  uint64_t currentStateId() const {
    return done_ == 0 ? baseStateId_ : steps_[done_ - 1].stateId();
  }

 private:
  // The undone steps a step was begun over: dropped once it is kept.
  void settle() noexcept;
  HistoryStep& newest() { return steps_[done_ - 1]; }
  // Drops the oldest steps while there are too many or they keep more than the budget.
  void enforceLimits() noexcept;
  void dropOldest() noexcept;

  std::vector<HistoryStep> steps_;
  size_t done_ = 0;
  std::vector<HistoryStep> setAside_;
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t baseStateId_ = 0;
  uint64_t nextStateId_ = 0;
};

}  // namespace pict
