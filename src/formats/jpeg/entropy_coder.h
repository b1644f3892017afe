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

void CountDcSymbol(int dcDifference, SymbolCounts& dcCounts);
void CountAcSymbols(QuantisedBlock block, SymbolCounts& acCounts);

struct BlockCodes {
  const HuffmanCodes& dc;
  const HuffmanCodes& ac;
};

void EncodeBlock(QuantisedBlock block, int dcDifference, const BlockCodes& codes, BitStream& out);

}  // namespace pict::jpeg
