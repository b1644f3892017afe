#include "imageops/rotate/split_rotation_angle.h"

#include <cmath>
#include <numbers>

namespace pict {

RotationSplit SplitRotationAngle(long double degrees) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  long double theta = std::isfinite(degrees) ? degrees : 0.0L;
  if (theta < 0) {
    // Adding 360 repeatedly is exact until the addition that crosses zero, so the value before
    // that step is the exact remainder, and the one rounded addition is done as the loop would.
    theta = std::fmod(theta, 360.0L);
    if (theta < 0) theta += 360.0L;
  }
  if (theta == 0) theta = 0;  // a whole negative turn leaves -0; the loop ends on +0

  // Subtracting 90 is exact for every value below 2^64, so the remainder of a whole turn and at
  // most three more subtractions give the loop's result and its count modulo 4.
  theta = std::fmod(theta, 360.0L);
  RotationSplit split;
  while (theta >= 90) {
    theta -= 90;
    ++split.removedQuarterTurns;
  }
  split.reducedDegrees = theta;
  split.extraTurn = theta >= 45;
  split.quarterTurns = (split.removedQuarterTurns + (split.extraTurn ? 1 : 0)) % 4;
  split.residualRadians = theta * (kPi / 180);
  if (split.extraTurn) split.residualRadians -= kPi / 2;
  return split;
}

}  // namespace pict
