#pragma once
// Reading an animated cursor (the RIFF form "ACON") far enough to open it: its frames are whole
// cursor files in "icon" chunks of the list "fram". Every chunk is checked against the chunk it
// lies in and against the file, so a size that lies ends the read instead of reaching past it.

#include <cstdint>
#include <span>

#include "core/result.h"

namespace pict {

struct AnimatedCursorFrames {
  std::span<const uint8_t> firstFrame;  // a cursor (or icon) file, inside the bytes read
  uint32_t frameCount = 0;
};

// Whether the bytes begin the RIFF form of an animated cursor: "RIFF", a size, "ACON".
bool IsAnimatedCursor(std::span<const uint8_t> bytes);

// The first frame and how many there are. Refuses a file that is not an animated cursor, whose
// chunks do not fit where they lie, or that holds no frame.
Result<AnimatedCursorFrames> ReadAnimatedCursorFrames(std::span<const uint8_t> bytes);

}  // namespace pict
