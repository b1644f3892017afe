#include <gtest/gtest.h>

#include <cmath>

#include "formats/jpeg/huffman_table.h"

namespace pict::jpeg {
namespace {

std::vector<int> CodeLengths(const HuffmanSpec& spec) {
  std::vector<int> lengths;
  for (int i = 0; i < kMaxCodeLength; ++i) lengths.insert(lengths.end(), spec.bits[i], i + 1);
  return lengths;
}

TEST(HuffmanSpec, EqualCountsJoinTheLargestSymbolFirst) {
  // Counts 0:2, 1:1, 2:1 with the reserved symbol's 1. Taking the largest symbol among equal
  // counts joins 256 with 2, then 1 with that pair (both count 2 then, 256 wins over 0), giving
  // sizes 0:1, 1:2, 2:3 (256:3 is dropped). Taking the smallest would give three 2-bit codes.
  SymbolCounts counts{};
  counts[0] = 2;
  counts[1] = 1;
  counts[2] = 1;
  const HuffmanSpec spec = BuildHuffmanSpec(counts);
  EXPECT_EQ(CodeLengths(spec), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(spec.huffval, (std::vector<uint8_t>{0, 1, 2}));
  const HuffmanCodes codes = BuildHuffmanCodes(spec);
  EXPECT_EQ(codes.code[0], 0b0);
  EXPECT_EQ(codes.code[1], 0b10);
  EXPECT_EQ(codes.code[2], 0b110);  // 111 stays free: no code is all 1 bits
}

TEST(HuffmanSpec, OneSymbolGetsAOneBitCode) {
  SymbolCounts counts{};
  counts[0x00] = 6;  // end-of-block only, as in a flat picture
  const HuffmanSpec spec = BuildHuffmanSpec(counts);
  EXPECT_EQ(CodeLengths(spec), (std::vector<int>{1}));
  EXPECT_EQ(spec.huffval, (std::vector<uint8_t>{0}));
  EXPECT_EQ(BuildHuffmanCodes(spec).length[0], 1);
}

TEST(HuffmanSpec, LimitsSkewedCountsToSixteenBitsAndKeepsAPrefixCode) {
  // Fibonacci counts make the unlimited tree a chain, about 40 levels deep.
  SymbolCounts counts{};
  uint64_t a = 1, b = 1;
  for (int s = 0; s < 40; ++s) {
    counts[s * 3] = a;  // spread over the symbol values
    const uint64_t next = a + b;
    a = b;
    b = next;
  }
  const HuffmanSpec spec = BuildHuffmanSpec(counts);
  const std::vector<int> lengths = CodeLengths(spec);
  ASSERT_EQ(lengths.size(), 40u);
  ASSERT_EQ(spec.huffval.size(), 40u);
  EXPECT_LE(lengths.back(), kMaxCodeLength);
  // Kraft sum below 1: the codes form a prefix code and leave the all-ones code unused.
  double kraft = 0;
  for (int length : lengths) kraft += std::ldexp(1.0, -length);
  EXPECT_LT(kraft, 1.0);
  const HuffmanCodes codes = BuildHuffmanCodes(spec);
  // The most frequent symbol has a shortest code.
  EXPECT_EQ(codes.length[39 * 3], lengths.front());
  for (size_t i = 0; i < spec.huffval.size(); ++i) {
    for (size_t j = i + 1; j < spec.huffval.size(); ++j) {
      const int si = spec.huffval[i], sj = spec.huffval[j];
      // Shorter (earlier) codes are not prefixes of later ones.
      const int shift = codes.length[sj] - codes.length[si];
      EXPECT_NE(codes.code[sj] >> shift, codes.code[si]) << si << " prefixes " << sj;
    }
    EXPECT_NE(codes.code[spec.huffval[i]], (1u << codes.length[spec.huffval[i]]) - 1);
  }
}

}  // namespace
}  // namespace pict::jpeg
