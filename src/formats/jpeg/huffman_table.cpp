#include "formats/jpeg/huffman_table.h"

#include <algorithm>

namespace pict::jpeg {
namespace {

constexpr int kNoSymbol = -1;
// Code sizes before limiting can reach the number of symbols.
constexpr int kMaxUnlimitedSize = kSymbolCount + 1;

// The symbol with the smallest nonzero count other than `except`; the largest symbol value wins
// among equal counts.
int SmallestCount(const SymbolCounts& counts, int except) {
  int found = kNoSymbol;
  uint64_t best = 0;
  for (int s = 0; s <= kSymbolCount; ++s) {
    if (counts[s] == 0 || s == except) continue;
    if (found == kNoSymbol || counts[s] <= best) {
      best = counts[s];
      found = s;
    }
  }
  return found;
}

// Code sizes by repeatedly joining the two rarest trees (T.81 figure K.1).
std::array<int, kSymbolCount + 1> CodeSizes(SymbolCounts& counts) {
  std::array<int, kSymbolCount + 1> size{};
  std::array<int, kSymbolCount + 1> next;  // the chain of symbols in the same tree
  next.fill(kNoSymbol);
  for (;;) {
    int v1 = SmallestCount(counts, kNoSymbol);
    const int v2 = SmallestCount(counts, v1);
    if (v2 == kNoSymbol) break;
    counts[v1] += counts[v2];
    counts[v2] = 0;
    ++size[v1];
    while (next[v1] != kNoSymbol) {
      v1 = next[v1];
      ++size[v1];
    }
    next[v1] = v2;
    for (int s = v2; s != kNoSymbol; s = next[s]) ++size[s];
  }
  return size;
}

}  // namespace

HuffmanSpec BuildHuffmanSpec(SymbolCounts counts) {
  counts[kReservedSymbol] = 1;
  const std::array<int, kSymbolCount + 1> size = CodeSizes(counts);

  // Number of codes of each size (T.81 figure K.2).
  std::array<int, kMaxUnlimitedSize + 1> perSize{};
  for (int s = 0; s <= kSymbolCount; ++s)
    if (size[s] > 0) ++perSize[size[s]];

  // Limit the sizes to 16 bits (T.81 figure K.3): two codes of size i become one of size i - 1
  // and one shorter code j grows into two of size j + 1.
  for (int i = kMaxUnlimitedSize; i > kMaxCodeLength; --i) {
    while (perSize[i] > 0) {
      int j = i - 2;
      while (perSize[j] == 0) --j;
      perSize[i] -= 2;
      perSize[i - 1] += 1;
      perSize[j + 1] += 2;
      perSize[j] -= 1;
    }
  }
  // Drop the reserved symbol's code, one of the longest.
  int longest = kMaxCodeLength;
  while (longest > 0 && perSize[longest] == 0) --longest;
  if (longest > 0) --perSize[longest];

  HuffmanSpec spec;
  for (int i = 1; i <= kMaxCodeLength; ++i) spec.bits[i - 1] = static_cast<uint8_t>(perSize[i]);
  // Symbols by code size, equal sizes by value (T.81 figure K.4). The sizes computed before
  // limiting keep that order, so sorting by them gives the code order.
  for (int length = 1; length <= kMaxUnlimitedSize; ++length)
    for (int s = 0; s < kSymbolCount; ++s)
      if (size[s] == length) spec.huffval.push_back(static_cast<uint8_t>(s));
  return spec;
}

HuffmanCodes BuildHuffmanCodes(const HuffmanSpec& spec) {
  // Canonical codes (T.81 figures C.1 to C.3): consecutive values within a size, shifted left
  // when the size grows.
  HuffmanCodes codes;
  uint32_t code = 0;
  size_t k = 0;
  for (int length = 1; length <= kMaxCodeLength; ++length) {
    for (int n = 0; n < spec.bits[length - 1] && k < spec.huffval.size(); ++n, ++k) {
      codes.code[spec.huffval[k]] = static_cast<uint16_t>(code);
      codes.length[spec.huffval[k]] = static_cast<uint8_t>(length);
      ++code;
    }
    code <<= 1;
  }
  return codes;
}

}  // namespace pict::jpeg
