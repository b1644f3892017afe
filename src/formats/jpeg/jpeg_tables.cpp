/*
 * Holds two base quantisation tables and derives the table for a given quality from a base table
 * by integer interpolation, entry by entry, with no state kept between calls.
 */
#include "formats/jpeg/jpeg_tables.h"

namespace pict::jpeg {

// Kept in row order because the segment writer reorders entries through kZigZag as it emits them;
// scan order here would permute them twice.
const QuantTable kAnnexKLuminance = {16, 11, 10, 16, 24,  40,  51,  61,   //
                                     12, 12, 14, 19, 26,  58,  60,  55,   //
                                     14, 13, 16, 24, 40,  57,  69,  56,   //
                                     14, 17, 22, 29, 51,  87,  80,  62,   //
                                     18, 22, 37, 56, 68,  109, 103, 77,   //
                                     24, 35, 55, 64, 81,  104, 113, 92,   //
                                     49, 64, 78, 87, 103, 121, 120, 101,  //
                                     72, 92, 95, 98, 112, 100, 103, 99};

const QuantTable kAnnexKChrominance = {17, 18, 24, 47, 99, 99, 99, 99,  //
                                       18, 21, 26, 66, 99, 99, 99, 99,  //
                                       24, 26, 56, 99, 99, 99, 99, 99,  //
                                       47, 66, 99, 99, 99, 99, 99, 99,  //
                                       99, 99, 99, 99, 99, 99, 99, 99,  //
                                       99, 99, 99, 99, 99, 99, 99, 99,  //
                                       99, 99, 99, 99, 99, 99, 99, 99,  //
                                       99, 99, 99, 99, 99, 99, 99, 99};

// Relies on a quality from 0 to 100: hundredths then stays in 0 to 100 and the result between low
// and high, so the cast to a byte loses nothing.
QuantTable ScaleQuantTable(const QuantTable& base, int quality) {
  constexpr int kFinest = 1;      // every coefficient kept at full precision
  constexpr int kCoarsest = 255;  // the largest 8-bit table entry
  QuantTable table{};
  for (int i = 0; i < kBlockSize; ++i) {
    // Above 50 the entry moves from the base table towards 1, below 50 towards 255; the
    // fraction of the way is in hundredths, rounded half up.
    const bool fine = quality >= 50;
    const int low = fine ? kFinest : base[i];
    const int high = fine ? base[i] : kCoarsest;
    // Base entry 16 at quality 75: low 1, high 16, hundredths 50, p 750, giving 1 + 7 + 1 = 9. At
    // quality 25: low 16, high 255, p 11950, giving 16 + 119 + 1 = 136.
    const int hundredths = fine ? 2 * (100 - quality) : 2 * (50 - quality);
    const int p = (high - low) * hundredths;
    table[i] = static_cast<uint8_t>(low + p / 100 + (p % 100 >= 50 ? 1 : 0));
  }
  return table;
}

}  // namespace pict::jpeg
