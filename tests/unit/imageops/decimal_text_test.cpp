/*
 * Checks both directions between decimal text and long double: one table and two single tests for
 * parsing, one table for formatting. Parsed values are compared exactly, so an accepted text must
 * give the very long double of its literal, and a refused one must give an empty optional rather
 * than zero. Formatted values must be cut after five decimals, not rounded.
 */
#include "imageops/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pict {
namespace {

struct ParseCase {
  const char* text;
  std::optional<long double> expected;
};

class ParseDecimalTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalTest, FollowsTheGrammar) {
  const auto& c = GetParam();
  EXPECT_EQ(ParseDecimal(c.text), c.expected) << '"' << c.text << '"';
}

// Digits may be missing on either side of the point or altogether, so "" and "." are zero, not
// errors. Spaces, a plus sign, exponents, a second point and a misplaced minus are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDecimalTest,
    ::testing::Values(ParseCase{"12.5", 12.5L}, ParseCase{"-0.25", -0.25L}, ParseCase{"0.5", 0.5L},
                      ParseCase{"1.0", 1.0L}, ParseCase{"360", 360.0L}, ParseCase{"", 0.0L},
                      ParseCase{".", 0.0L}, ParseCase{"5.", 5.0L}, ParseCase{".5", 0.5L},
                      ParseCase{"1e3", std::nullopt}, ParseCase{" 1", std::nullopt},
                      ParseCase{"1 ", std::nullopt}, ParseCase{"+1", std::nullopt},
                      ParseCase{"1.2.3", std::nullopt}, ParseCase{"--1", std::nullopt},
                      ParseCase{"1-", std::nullopt}, ParseCase{"abc", std::nullopt}));

TEST(ParseDecimal, SignAndPrecision) {
  const auto minus = ParseDecimal("-");
  ASSERT_TRUE(minus);
  EXPECT_EQ(*minus, 0.0L);
  // The comparison above cannot see the sign, because -0.0 equals 0.0.
  EXPECT_TRUE(std::signbit(*minus));

  // Extended precision, not double: the fraction is its digits times a scale built by division.
  EXPECT_LE(std::fabs(*ParseDecimal("0.50000") - 0.5L), 1e-19L);
  const long double tenth = *ParseDecimal("0.1");
  EXPECT_EQ(tenth, 1.0L * (1.0L / 10));
  EXPECT_NE(tenth, static_cast<long double>(0.1));
}

TEST(ParseDecimal, RefusesTextsTooLongForAFiniteValue) {
  EXPECT_EQ(ParseDecimal(std::string(5000, '9')), std::nullopt);
  // The value is below one, but its 5000 fraction digits taken as a whole number exceed the long
  // double range.
  EXPECT_EQ(ParseDecimal("0." + std::string(5000, '9')), std::nullopt);
}

struct FormatCase {
  long double value;
  const char* expected;
};

class FormatFiveDecimalsTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFiveDecimalsTest, TruncatesEveryDigit) {
  EXPECT_EQ(FormatFiveDecimals(GetParam().value), GetParam().expected);
}

constexpr long double kSliderStep = 1.0L / 510;
// The float nearest to 0.01 lies slightly below it, about 0.0099999998, so one step prints as
// 0.00999 and a hundred as 0.99999.
constexpr long double kGammaStep = 0.01f;

// 100 / 510 is 0.196078..., which rounding would turn into 0.19608. 4294967296.5 has a whole part
// of 2^32, one more than 32 unsigned bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFiveDecimalsTest,
    ::testing::Values(FormatCase{255 * kSliderStep, "0.50000"},
                      FormatCase{100 * kSliderStep, "0.19607"},
                      FormatCase{510 * kSliderStep, "1.00000"}, FormatCase{0, "0.00000"},
                      FormatCase{1 * kGammaStep, "0.00999"},
                      FormatCase{100 * kGammaStep, "0.99999"},
                      FormatCase{999 * kGammaStep, "9.98999"}, FormatCase{-1.25L, "-1.25000"},
                      FormatCase{123456.75L, "123456.75000"},
                      FormatCase{4294967296.5L, "4294967296.50000"}, FormatCase{HUGE_VALL, "inf"}));

}  // namespace
}  // namespace pict
