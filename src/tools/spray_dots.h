#pragma once
// The spray's dot generator: where the next dot lands around the spray centre. It mixes a
// counter with two words that change from call to call, so the cloud has no visible pattern,
// and draws the radius from 16 values shifted inwards by the spray size, so a larger size
// gives a smaller, denser cloud.

#include <cstdint>

namespace pict {

struct SprayOffset {
  int16_t dx = 0;
  int16_t dy = 0;
  bool operator==(const SprayOffset&) const = default;
};

// `counter` is the caller's running count; `w1` and `w2` are any words that vary between
// calls; `spraySize` is 0, 4 or 8. The radius runs from -spraySize to 15 - spraySize, so the
// inner spraySize pixels are reached from both sides and receive about twice as many dots.
SprayOffset SprayDot(uint32_t counter, uint32_t w1, uint32_t w2, uint32_t spraySize);

}  // namespace pict
