#pragma once
// The fixed tables of baseline JPEG: the zig-zag scan order and the example quantisation tables
// of the standard (ITU-T T.81 Annex K.1), and the straight-line scaling of those tables by a
// quality from 0 to 100.

#include <array>
#include <cstdint>

namespace pict::jpeg {

constexpr int kBlockSize = 64;  // an 8 x 8 block

using QuantTable = std::array<uint8_t, kBlockSize>;  // natural (row) order, entries 1 to 255

// kZigZag[k] is the natural position of the k-th coefficient in scan order (T.81 figure A.6).
inline constexpr std::array<uint8_t, kBlockSize> kZigZag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// T.81 tables K.1 (luminance) and K.2 (chrominance), natural order.
extern const QuantTable kAnnexKLuminance;
extern const QuantTable kAnnexKChrominance;

// Quality 100 gives all 1, 50 the base table, 0 all 255, with straight-line steps between.
QuantTable ScaleQuantTable(const QuantTable& base, int quality);

}  // namespace pict::jpeg
