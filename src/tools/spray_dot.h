#pragma once
// The spray's dot generator: from a counter B, two words W1 and W2 that change from call to call,
// and the spray size o (0, 4 or 8), the offset of one dot from the centre. The radius is from
// -o to 15 - o pixels, so with o = 4 the inner 4 pixels get about twice as many dots.

#include <cstdint>

namespace pict {

struct SprayOffset {
  int16_t dx = 0;
  int16_t dy = 0;
  uint32_t word = 0;  // the last word formed (v), which a caller may feed back as W1
};

SprayOffset SprayDot(uint32_t b, uint32_t w1, uint32_t w2, uint32_t spraySize);

}  // namespace pict
