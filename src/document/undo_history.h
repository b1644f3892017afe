#pragma once
// The last states of the whole image: the current one and up to five before it. Each state is a
// surface, whose size is its header, so states of different sizes coexist. The current state's
// surface is the document's surface itself; stepping changes which slot is current and copies
// no surface.

#include <array>
#include <cstdint>
#include <memory>

#include "core/bitmap32.h"
#include "core/bitmap_header.h"

namespace pict {

class UndoHistory {
 public:
  static constexpr int kSlotCount = 6;
  static constexpr int kMaxUndo = kSlotCount - 1;

  // Start-up and open: `surface` becomes slot 0, the only state.
  void reset(std::unique_ptr<Bitmap32> surface);

  // Starts a new state whose surface is a copy of `committed`; drops the oldest state when five
  // are already behind the current one, and any undone states. The copy is made first: when it
  // cannot be, std::bad_alloc leaves every state as it was.
  Bitmap32& pushSnapshot(const Bitmap32& committed);

  // Make the previous / next state current; false when there is none.
  bool stepBack();
  bool stepForward();

  // Deletes every surface, the current one among them.
  void clearHistory();

  Bitmap32& currentSurface() { return *slots_[undoCount].surface; }
  const Bitmap32& currentSurface() const { return *slots_[undoCount].surface; }
  BitmapInfoHeader currentHeader() const {
    return MakeHeader32(currentSurface().width, currentSurface().height);
  }
  const Bitmap32* slotSurface(int i) const { return slots_[i].surface.get(); }
  // Names the current state; no two states of a run share a name, so a saved state is known
  // again after undo and redo.
  uint64_t currentStateId() const { return slots_[undoCount].stateId; }
  // Whether a state lies before / after the current one, for Undo and Repeat.
  bool canUndo() const { return undoCount != 0; }
  bool canRepeat() const { return redoCount != 0; }

  uint8_t undoCount = 0;
  uint8_t redoCount = 0;
  uint8_t topIndex = 0;

 private:
  // The surface of a state the next step drops (the oldest when the history is full, else the
  // first undone one), when it has this size; the slot is left empty.
  std::unique_ptr<Bitmap32> takeDroppedSurface(int32_t width, int32_t height);

  struct Slot {
    std::unique_ptr<Bitmap32> surface;
    uint64_t stateId = 0;
  };
  std::array<Slot, kSlotCount> slots_;
  uint64_t nextStateId_ = 0;
};

}  // namespace pict
