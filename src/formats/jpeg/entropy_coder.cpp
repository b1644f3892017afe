#include "formats/jpeg/entropy_coder.h"

#include <bit>
#include <cstdlib>

namespace pict::jpeg {
namespace {

constexpr int kZeroRunLength = 16;        // the longest run one symbol can skip
constexpr uint8_t kZeroRunSymbol = 0xF0;  // sixteen zeros
constexpr uint8_t kEndOfBlock = 0x00;

// The magnitude category: the number of bits of |value|, 0 for 0.
int Category(int value) {
  return std::bit_width(static_cast<unsigned>(std::abs(value)));
}

// The `category` low bits that follow a code: the value itself, or value - 1 when negative.
uint32_t AmplitudeBits(int value, int category) {
  const int adjusted = value < 0 ? value - 1 : value;
  return static_cast<uint32_t>(adjusted) & ((uint32_t{1} << category) - 1);
}

void PutCoded(BitStream& out, const HuffmanCodes& table, int symbol, int value, int category) {
  // A code is at most 16 bits and an amplitude at most 11, so both go in one write.
  out.put((static_cast<uint32_t>(table.code[symbol]) << category) | AmplitudeBits(value, category),
          table.length[symbol] + category);
}

}  // namespace

void CountDcSymbol(int dcDifference, SymbolCounts& dcCounts) {
  ++dcCounts[Category(dcDifference)];
}

void CountAcSymbols(QuantisedBlock block, SymbolCounts& acCounts) {
  int run = 0;
  for (int k = 1; k < kBlockSize; ++k) {
    const int value = block[k];
    if (value == 0) {
      ++run;
      continue;
    }
    for (; run >= kZeroRunLength; run -= kZeroRunLength) ++acCounts[kZeroRunSymbol];
    ++acCounts[run * 16 + Category(value)];
    run = 0;
  }
  if (run > 0) ++acCounts[kEndOfBlock];
}

void EncodeBlock(QuantisedBlock block, int dcDifference, const BlockCodes& codes, BitStream& out) {
  const int dcCategory = Category(dcDifference);
  PutCoded(out, codes.dc, dcCategory, dcDifference, dcCategory);
  int run = 0;
  for (int k = 1; k < kBlockSize; ++k) {
    const int value = block[k];
    if (value == 0) {
      ++run;
      continue;
    }
    for (; run >= kZeroRunLength; run -= kZeroRunLength)
      PutCoded(out, codes.ac, kZeroRunSymbol, 0, 0);
    const int category = Category(value);
    PutCoded(out, codes.ac, run * 16 + category, value, category);
    run = 0;
  }
  if (run > 0) PutCoded(out, codes.ac, kEndOfBlock, 0, 0);
}

}  // namespace pict::jpeg
