#include "formats/jpeg/entropy_coder.h"

#include <emmintrin.h>

#include <bit>
#include <cstdlib>

namespace pict::jpeg {
namespace {

constexpr int kZeroRunLength = 16;        // the longest run one symbol can skip
constexpr uint8_t kZeroRunSymbol = 0xF0;  // sixteen zeros
constexpr uint8_t kEndOfBlock = 0x00;

// The magnitude category: the number of bits of |value|, 0 for 0.
[[gnu::always_inline]] inline int Category(int value) {
  return std::bit_width(static_cast<unsigned>(std::abs(value)));
}

// The `category` low bits that follow a code: the value itself, or value - 1 when negative.
[[gnu::always_inline]] inline uint32_t AmplitudeBits(int value, int category) {
  const int adjusted = value < 0 ? value - 1 : value;
  return static_cast<uint32_t>(adjusted) & ((uint32_t{1} << category) - 1);
}

[[gnu::always_inline]] inline void PutCoded(BitStream& out, const HuffmanCodes& table, int symbol,
                                            int value, int category) {
  // A code is at most 16 bits and an amplitude at most 11, so both go in one write.
  out.put((static_cast<uint32_t>(table.code[symbol]) << category) | AmplitudeBits(value, category),
          table.length[symbol] + category);
}

// Bit k set when AC value k is nonzero, so that the runs of zeros can be skipped at once. Eight
// values to a compare; SSE2 is part of every x86-64 processor.
uint64_t NonzeroAcMask(QuantisedBlock block) {
  const __m128i zero = _mm_setzero_si128();
  uint64_t zeros = 0;
  for (int part = 0; part < 4; ++part) {
    const auto* values = reinterpret_cast<const __m128i*>(block.data() + part * 16);
    // Each compare gives 0xFFFF for a zero value; packing keeps one byte per value.
    const __m128i low = _mm_cmpeq_epi16(_mm_loadu_si128(values), zero);
    const __m128i high = _mm_cmpeq_epi16(_mm_loadu_si128(values + 1), zero);
    const auto bits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
    zeros |= static_cast<uint64_t>(bits) << (part * 16);
  }
  return ~zeros & ~uint64_t{1};  // the DC value is not an AC value
}

// Calls emit(symbol, value, category) for the AC symbols of a block in order: 0xF0 for each
// sixteen zeros before a nonzero value, the run-and-size symbol of the value, and end-of-block
// when the block ends with zeros.
template <class Emit>
[[gnu::always_inline]] inline void ForEachAcSymbol(SparseAcValues ac, Emit emit) {
  constexpr int kLast = kBlockSize - 1;
  int previous = 0;  // position of the last nonzero value, or of DC
  for (int i = 0; i < ac.count; ++i) {
    const int k = ac.positions[i];
    int run = k - previous - 1;
    for (; run >= kZeroRunLength; run -= kZeroRunLength) emit(kZeroRunSymbol, 0, 0);
    const int value = ac.values[i];
    const int category = Category(value);
    emit(run * 16 + category, value, category);
    previous = k;
  }
  if (previous != kLast) emit(kEndOfBlock, 0, 0);
}

}  // namespace

void CountDcSymbol(int dcDifference, SymbolCounts& dcCounts) {
  ++dcCounts[Category(dcDifference)];
}

int GatherNonzeroAc(QuantisedBlock block, uint8_t* positions, int16_t* values) {
  int count = 0;
  for (uint64_t mask = NonzeroAcMask(block); mask != 0; mask &= mask - 1) {
    const int k = std::countr_zero(mask);
    positions[count] = static_cast<uint8_t>(k);
    values[count] = block[k];
    ++count;
  }
  return count;
}

void CountAcSymbols(SparseAcValues ac, SymbolCounts& acCounts) {
  ForEachAcSymbol(ac, [&](int symbol, int, int) { ++acCounts[symbol]; });
}

void EncodeBlock(int dcDifference, SparseAcValues ac, const BlockCodes& codes, BitStream& out) {
  const int dcCategory = Category(dcDifference);
  PutCoded(out, codes.dc, dcCategory, dcDifference, dcCategory);
  ForEachAcSymbol(ac, [&](int symbol, int value, int category) {
    PutCoded(out, codes.ac, symbol, value, category);
  });
}

}  // namespace pict::jpeg
