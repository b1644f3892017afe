#include "core/large_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/bitmap32.h"

namespace pict {
namespace {

// A vector that grows from a few bytes past the huge-page size hands each buffer back the way
// it got it (the sanitizer build checks the pairing), and the large ones are 2 MiB-aligned.
TEST(LargeVector, GrowsAcrossTheHugePageSizeAndKeepsItsValues) {
  LargeVector<uint32_t> words;
  for (uint32_t i = 0; i < (3u << 20); ++i) {
    words.push_back(i);
    if (words.capacity() * sizeof(uint32_t) >= (size_t{4} << 20)) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(words.data()) % (uintptr_t{2} << 20), 0u);
    }
  }
  for (uint32_t i = 0; i < words.size(); i += 4099) ASSERT_EQ(words[i], i);
  words.resize(10);
  words.shrink_to_fit();
  EXPECT_EQ(words, (LargeVector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Made without a value, elements are left for the caller; made from one, they hold it.
TEST(Bitmap32, ForOverwriteHasTheSizeAndTheFilledOneItsFill) {
  Bitmap32 blank = Bitmap32::ForOverwrite(3000, 1000);
  EXPECT_EQ(blank.width, 3000);
  EXPECT_EQ(blank.height, 1000);
  EXPECT_EQ(blank.pixelCount(), 3000000u);
  blank.at(2999, 999) = 7;
  EXPECT_EQ(blank.row(999)[2999], 7u);
  const Bitmap32 filled(3000, 1000, 0x00ABCDEF);
  for (size_t i = 0; i < filled.pixelCount(); i += 997) ASSERT_EQ(filled.pixels[i], 0x00ABCDEFu);
  Bitmap32 copy = filled;
  EXPECT_EQ(copy, filled);
}

}  // namespace
}  // namespace pict
