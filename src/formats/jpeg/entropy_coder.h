#pragma once
// Baseline sequential Huffman coding of quantised blocks (T.81 F.1.2): the DC difference from
// the previous block of the same component, then run-length coded AC values. The same walk over
// a block either counts its symbols (for the optimised tables) or writes its codes.

#include <cstdint>
#include <span>

#include "formats/jpeg/bit_stream.h"
#include "formats/jpeg/huffman_table.h"
#include "formats/jpeg/jpeg_tables.h"

namespace pict::jpeg {

// Zig-zag ordered quantised values of one block; [0] is the DC value itself, not a difference.
using QuantisedBlock = std::span<const int16_t, kBlockSize>;

// The nonzero AC values of one block in zig-zag order, all the AC coding needs.
struct SparseAcValues {
  const uint8_t* positions;  // zig-zag index of each value, 1 to 63, increasing
  const int16_t* values;
  int count;
};

// Writes the nonzero AC values of `block` and their positions, room for 63 of each, and
// returns how many there are.
int GatherNonzeroAc(QuantisedBlock block, uint8_t* positions, int16_t* values);

void CountDcSymbol(int dcDifference, SymbolCounts& dcCounts);
void CountAcSymbols(SparseAcValues ac, SymbolCounts& acCounts);

struct BlockCodes {
  const HuffmanCodes& dc;
  const HuffmanCodes& ac;
};

void EncodeBlock(int dcDifference, SparseAcValues ac, const BlockCodes& codes, BitStream& out);

}  // namespace pict::jpeg
