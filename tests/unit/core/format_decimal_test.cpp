/*
 * Checks the text that FormatDecimal writes into a caller's buffer and the pointer it returns, and
 * the comma-grouped text that GroupedNumber gives. The returned pointer is what lets calls be
 * chained into one buffer, so it is tested on its own and in use.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/format_decimal.h"
#include "core/grouped_number.h"

namespace pict {
namespace {

TEST(FormatDecimal, WritesDigitsAndReportsTheTerminator) {
  struct Case {
    int32_t value;
    const char* text;
  };
  const Case cases[] = {{0, "0"},
                        {-5, "-5"},
                        {40000, "40000"},
                        {7, "7"},
                        {-12, "-12"},
                        {INT32_MAX, "2147483647"},
                        {INT32_MIN, "-2147483648"}};
  for (const Case& c : cases) {
    char buffer[16];
    // With every byte set to 'x', the final check passes only if the call wrote the terminator
    // itself.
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
  // The comma replaced the first terminator, so the buffer is a string again only after this call.
  FormatDecimal(40, p);
  EXPECT_STREQ(buffer, "-12,40");
}

TEST(GroupedNumber, SeparatesThousandsWithCommas) {
  struct Case {
    int64_t value;
    const char* text;
  };
  // 999 and 1000 lie on either side of the first comma, and INT64_MIN has no positive counterpart
  // in int64_t.
  const Case cases[] = {{0, "0"},
                        {999, "999"},
                        {1000, "1,000"},
                        {-65535, "-65,535"},
                        {67108864, "67,108,864"},
                        {100000, "100,000"},
                        {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const Case& c : cases) EXPECT_EQ(GroupedNumber(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace pict
