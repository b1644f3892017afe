#pragma once
// Huffman tables optimised for one image: symbol counts in, the BITS / HUFFVAL lists of a DHT
// segment and the code of every symbol out (T.81 Annex K.2 and Annex C).

#include <array>
#include <cstdint>
#include <vector>

namespace pict::jpeg {

constexpr int kSymbolCount = 256;
constexpr int kReservedSymbol = 256;  // keeps every real code from being all 1 bits
constexpr int kMaxCodeLength = 16;

// Counts of symbols 0 to 255; the slot of the reserved symbol is set during construction.
using SymbolCounts = std::array<uint64_t, kSymbolCount + 1>;

struct HuffmanSpec {
  std::array<uint8_t, kMaxCodeLength> bits{};  // bits[i]: number of codes of length i + 1
  std::vector<uint8_t> huffval;                // symbols in code order
};

struct HuffmanCodes {
  std::array<uint16_t, kSymbolCount> code{};
  std::array<uint8_t, kSymbolCount> length{};  // 0 for a symbol without a code
};

HuffmanSpec BuildHuffmanSpec(SymbolCounts counts);
HuffmanCodes BuildHuffmanCodes(const HuffmanSpec& spec);

}  // namespace pict::jpeg
