#pragma once
// The adjustments that map each 8-bit channel on its own. Each takes the parameter the
// adjustment derives from its text (k = 2v for levels and contrast, g = v for gamma).

#include <array>
#include <cstdint>

namespace pict {

// Brightness and the red, green and blue levels: below 1 the channel is scaled towards 0
// (round(n k)), above 1 it moves towards 255 (n + round((255 - n)(k - 1))).
uint8_t ScaleLevel(uint8_t n, long double k);

// Stretches about 127.5 by f = k below 1 and f = 255 / (254 (2 - k) + 1) above 1, so f runs
// continuously from 0 through 1 to 255 as k goes from 0 through 1 to 2.
uint8_t StretchContrast(uint8_t n, long double k);

// Entry i is round(255 x^(1/g)) for x the running sum of i steps of 1/255, with the power taken
// as 2^(e log2 x); entry 0 is 0.
std::array<uint8_t, 256> GammaTable(long double g);

}  // namespace pict
