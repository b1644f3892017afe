#include "document/undo_history.h"

#include <cstring>
#include <utility>

namespace pict {

void UndoHistory::reset(std::unique_ptr<Bitmap32> surface) {
  clearHistory();
  slots_[0].surface = std::move(surface);
  slots_[0].stateId = ++nextStateId_;
}

std::unique_ptr<Bitmap32> UndoHistory::takeDroppedSurface(int32_t width, int32_t height) {
  if (topIndex == 0) return nullptr;
  const int first = undoCount == kMaxUndo ? 0 : undoCount + 1;
  const int last = undoCount == kMaxUndo ? 0 : undoCount + redoCount;
  for (int i = first; i <= last; ++i) {
    Bitmap32* s = slots_[i].surface.get();
    if (s && s->width == width && s->height == height) return std::move(slots_[i].surface);
  }
  return nullptr;
}

Bitmap32& UndoHistory::pushSnapshot(const Bitmap32& committed) {
  // The copy is the new surface: it starts equal to the committed pixels. Everything after it
  // moves pointers and cannot fail. A state this step drops lends its buffer when it has the
  // size: a copy into it cannot fail, and a large picture is spared a fresh allocation (and its
  // page faults) at every edit once the history is full.
  std::unique_ptr<Bitmap32> fresh = takeDroppedSurface(committed.width, committed.height);
  if (fresh)
    std::memcpy(fresh->pixels.data(), committed.pixels.data(), committed.byteSize());
  else
    fresh = std::make_unique<Bitmap32>(committed);
  if (topIndex != 0) {
    if (undoCount == kMaxUndo) {
      slots_[0].surface.reset();
      for (int i = 0; i < kMaxUndo; ++i) slots_[i] = std::move(slots_[i + 1]);
    } else {
      for (int i = undoCount + 1; i <= undoCount + redoCount; ++i) slots_[i].surface.reset();
    }
  }
  const int n = undoCount + 1 > kMaxUndo ? kMaxUndo : undoCount + 1;
  slots_[n].surface = std::move(fresh);
  slots_[n].stateId = ++nextStateId_;
  undoCount = static_cast<uint8_t>(n);
  topIndex = static_cast<uint8_t>(n);
  redoCount = 0;
  return *slots_[n].surface;
}

bool UndoHistory::stepBack() {
  if (undoCount == 0) return false;
  ++redoCount;
  --undoCount;
  return true;
}

bool UndoHistory::stepForward() {
  if (redoCount == 0) return false;
  ++undoCount;
  --redoCount;
  return true;
}

void UndoHistory::clearHistory() {
  for (auto& slot : slots_) slot.surface.reset();
  topIndex = undoCount = redoCount = 0;
}

}  // namespace pict
