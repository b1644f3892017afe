/*
 * Splits one vector of steps at done_: those before it can be undone, those from it on repeated. A
 * new step moves the undone ones to setAside_, where a keep call drops them or abandonStep takes
 * them back. Until then bytes_ still counts them.
 */
#include "document/undo_history.h"

#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace pict {

size_t UndoHistory::DefaultBudget() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return kMaxBudget;
  const uint64_t physical = static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
  return static_cast<size_t>(std::min<uint64_t>(physical / 4, kMaxBudget));
}

void UndoHistory::reset() {
  steps_.clear();
  setAside_.clear();
  done_ = 0;
  bytes_ = 0;
  // The counter is not restarted, so no name from before the reset can match a later state.
  baseStateId_ = ++nextStateId_;
}

void UndoHistory::setBudget(size_t bytes) {
  budget_ = bytes;
  enforceLimits();
}

void UndoHistory::beginStep() {
  settle();
  // The allocations come first; the rest moves steps and cannot fail.
  if (steps_.capacity() == done_) steps_.reserve(std::max<size_t>(16, 2 * done_));
  setAside_.assign(std::make_move_iterator(steps_.begin() + static_cast<ptrdiff_t>(done_)),
                   std::make_move_iterator(steps_.end()));
  steps_.erase(steps_.begin() + static_cast<ptrdiff_t>(done_), steps_.end());
  steps_.emplace_back(++nextStateId_);
  ++done_;
}

void UndoHistory::keepSpans(const Bitmap32& image, std::span<const RowSpan> spans) {
  bytes_ += newest().keepSpans(image, spans);
  // Only once the pixels are kept: had that thrown, abandonStep could still bring the undone steps
  // back.
  settle();
  enforceLimits();
}

void UndoHistory::keepPicture(Bitmap32&& before) noexcept {
  bytes_ += newest().keepPicture(std::move(before));
  settle();
  enforceLimits();
}

// bytes_ stays as it is: the step kept nothing, and the returning steps were never subtracted.
void UndoHistory::abandonStep() noexcept {
  steps_.pop_back();
  --done_;
  for (HistoryStep& s : setAside_) steps_.push_back(std::move(s));  // within the capacity
  setAside_.clear();
}

void UndoHistory::settle() noexcept {
  for (const HistoryStep& s : setAside_) bytes_ -= s.bytes();
  setAside_.clear();
}

void UndoHistory::enforceLimits() noexcept {
  while (done_ > 1 && (steps_.size() > kMaxSteps || bytes_ > budget_)) dropOldest();
}

void UndoHistory::dropOldest() noexcept {
  // Undoing everything left now ends in the state this step made.
  baseStateId_ = steps_.front().stateId();
  bytes_ -= steps_.front().bytes();
  steps_.erase(steps_.begin());
  --done_;
}

void UndoHistory::stepBack(Bitmap32& image) noexcept {
  settle();
  steps_[done_ - 1].undo(image);
  --done_;
}

// Needs canRepeat(): with 5 steps and done_ at 3, index 3 is repeated and done_ becomes 4.
void UndoHistory::stepForward(Bitmap32& image) noexcept {
  settle();
  steps_[done_].repeat(image);
  ++done_;
}

}  // namespace pict
