// The one reading of the batch tool's whole numbers: the forms every setting and operation
// takes, and the ones none takes.

#include <gtest/gtest.h>

#include "cli/number_list.h"

namespace pict::cli {
namespace {

// Tables of accepted and refused texts pin down the parsing of whole numbers, where a refused text
// gives an empty optional and not a partly filled list. ParseSize and ParseRectangle add that
// widths and heights must be at least 1, and a rectangle's far edges must fit in 32 bits.
TEST(NumberList, TakesSignedWholeNumbersBetweenSeparators) {
  using Numbers = std::optional<std::vector<int32_t>>;
  struct Case {
    const char* text;
    char separator;
    // The exact number of values wanted, or 0 for one or more: six values pass with 0, while the
    // empty text is still refused.
    size_t count;
    Numbers expected;
  };
  const Case cases[] = {
      {"10,-5", ',', 2, std::vector<int32_t>{10, -5}},
      {"640x480", 'x', 2, std::vector<int32_t>{640, 480}},
      {"1,2,3,4,5,6", ',', 0, std::vector<int32_t>{1, 2, 3, 4, 5, 6}},
      {"-2147483648,2147483647", ',', 2, std::vector<int32_t>{INT32_MIN, INT32_MAX}},
      {"007", ',', 1, std::vector<int32_t>{7}},
      {"1,2,3", ',', 2, std::nullopt},  // one too many
      {"1", ',', 2, std::nullopt},
      {"", ',', 0, std::nullopt},
      {"1,,2", ',', 0, std::nullopt},
      {"1,2,", ',', 0, std::nullopt},
      {",1", ',', 0, std::nullopt},
      {"+1", ',', 1, std::nullopt},
      {" 1", ',', 1, std::nullopt},
      {"1 ", ',', 1, std::nullopt},
      {"-", ',', 1, std::nullopt},
      {"1.5", ',', 1, std::nullopt},
      {"2147483648", ',', 1, std::nullopt},
      {"10x20", ',', 0, std::nullopt},  // the other separator
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseNumbers(c.text, c.separator, c.count), c.expected) << c.text;
  EXPECT_EQ(ParseWholeNumber("-15"), -15);
  EXPECT_EQ(ParseWholeNumber("1,2"), std::nullopt);
}

TEST(NumberList, SizesAndRectanglesArePositive) {
  const auto size = ParseSize("3x1");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 3);
  EXPECT_EQ(size->height, 1);
  for (const char* refused : {"0x5", "5x0", "-3x2", "3", "3x2x1", "3X2"})
    EXPECT_FALSE(ParseSize(refused)) << refused;

  const auto rect = ParseRectangle("-1,2,3,4");
  ASSERT_TRUE(rect);
  // Position and size become edges, with right and bottom exclusive: -1 + 3 = 2 and 2 + 4 = 6.
  EXPECT_EQ(*rect, (PixelRect{-1, 2, 2, 6}));
  for (const char* refused :
       {"0,0,0,1", "0,0,1,-1", "0,0,1", "2147483647,0,1,1", "0,1,1,2147483647"})
    EXPECT_FALSE(ParseRectangle(refused)) << refused;
  // The right edge is 2147483646 + 1, the largest int32_t; one column further it would overflow,
  // as in the refused case above.
  EXPECT_TRUE(ParseRectangle("2147483646,0,1,1"));
}

}  // namespace
}  // namespace pict::cli
