#pragma once
// The animated cursor: a RIFF form "ACON" holding its header chunk "anih", in oscillate mode a
// sequence chunk "seq " that runs the frames forward and back, and the list "fram" of "icon"
// chunks, each a whole cursor file embedded unchanged. Every frame shows for the same rate.

#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"

namespace pict {

enum class CursorSequence { Loop, Oscillate };

struct AnimatedCursorOptions {
  CursorSequence sequence = CursorSequence::Loop;
  int32_t rate = 0;  // sixtieths of a second per step
};

class AnimatedCursorWriter {
 public:
  void begin(const AnimatedCursorOptions& options);
  // Takes a cursor file. Refuses a file that is not a cursor or whose directory does not fit in
  // it; nothing is taken then.
  Status add(std::span<const uint8_t> cursorFile);
  // The whole file. Refuses a cursor without frames, an oscillating one of a single frame and
  // one that would outgrow the 32-bit chunk sizes. The writer can begin again afterwards.
  Result<std::vector<uint8_t>> finish();

 private:
  AnimatedCursorOptions options_;
  std::vector<std::vector<uint8_t>> frames_;
  bool begun_ = false;
};

}  // namespace pict
