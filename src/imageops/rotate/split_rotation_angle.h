#pragma once
// An angle in degrees split into whole quarter turns, done exactly by moving pixels, and a
// residual of at most 45 degrees either way, which is resampled.

#include <cstdint>

namespace pict {

struct RotationSplit {
  // Quarter turns taken out while reducing the angle below 90 degrees, counted modulo 4 (the
  // count itself grows with the angle and only its remainder matters).
  int32_t removedQuarterTurns = 0;
  long double reducedDegrees = 0;   // in [0, 90)
  bool extraTurn = false;           // reducedDegrees >= 45: resample backwards, turn once more
  int32_t quarterTurns = 0;         // 0 to 3 clockwise quarter turns after the resampling
  long double residualRadians = 0;  // in [-pi/4, pi/4)
};

// Reduces any finite angle in bounded time; a non-finite angle is taken as 0. For every angle
// whose magnitude is below 2^64 the result is the one of reducing by repeated whole turns and
// quarter turns.
RotationSplit SplitRotationAngle(long double degrees);

}  // namespace pict
