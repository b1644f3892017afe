#include <gtest/gtest.h>

#include <cstring>

#include "core/format_decimal.h"

namespace pict {
namespace {

TEST(FormatDecimal, WritesDigitsAndReportsTheTerminator) {
  struct Case {
    int32_t value;
    const char* text;
  };
  const Case cases[] = {{0, "0"},         {-5, "-5"},   {40000, "40000"}, {7, "7"},
                        {-12, "-12"},      {INT32_MAX, "2147483647"},
                        {INT32_MIN, "-2147483648"}};
  for (const Case& c : cases) {
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    char* end = FormatDecimal(c.value, buffer);
    EXPECT_STREQ(buffer, c.text);
    EXPECT_EQ(end, buffer + std::strlen(c.text));
    EXPECT_EQ(*end, '\0');
  }
}

TEST(FormatDecimal, AppendsPieceByPiece) {
  char buffer[32];
  char* p = FormatDecimal(-12, buffer);
  *p++ = ',';
  FormatDecimal(40, p);
  EXPECT_STREQ(buffer, "-12,40");
}

}  // namespace
}  // namespace pict
