/*
 * Runs ParseDialogInt over a table of edit-box texts, one test per row, expecting a number or
 * nothing.
 */
#include <gtest/gtest.h>

#include "platform/dialog.h"

namespace pict {
namespace {

// When isSigned is false, a minus sign makes the text invalid. An empty expected means that the
// whole text is refused: "12px" is not read as 12.
struct IntCase {
  const char* text;
  bool isSigned;
  std::optional<int32_t> expected;
};

class DialogIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(DialogIntTest, ReadsLikeAnEditBox) {
  const auto& c = GetParam();
  EXPECT_EQ(ParseDialogInt(c.text, c.isSigned), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogIntTest,
    ::testing::Values(IntCase{"640", true, 640}, IntCase{"  -12 ", true, -12},
                      IntCase{"-12", false, std::nullopt}, IntCase{"", true, std::nullopt},
                      IntCase{"12px", true, std::nullopt}, IntCase{"1.5", true, std::nullopt},
                      IntCase{"2147483647", true, 2147483647},
                      IntCase{"2147483648", true, std::nullopt},
                      IntCase{"-2147483648", true, INT32_MIN}, IntCase{"0", true, 0},
                      IntCase{"-", true, std::nullopt}));

}  // namespace
}  // namespace pict
