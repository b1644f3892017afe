/*
 * Checks flips and quarter turns on small pictures whose pixels all differ, so that a single
 * misplaced pixel changes the result. Pictures are built and read back top row first, which lets
 * the expected lists be compared with a drawing on paper. The quarter turns go through an operand,
 * and the tests follow its pixels, its reported size and its header together, because a turn of a
 * non-square picture has to change all of them. The last test covers which of two pictures a turn
 * starts from.
 */
#include "imageops/transforms/quarter_turn.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/standalone_operand.h"
#include "imageops/transforms/flips.h"

namespace pict {
namespace {

// A picture whose pixels are numbered 1, 2, 3 ... in reading order (top row first).
Bitmap32 Numbered(int32_t w, int32_t h) {
  Bitmap32 b(w, h);
  uint32_t n = 1;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) b.at(x, y) = n++;
  return b;
}

// Reading order of a picture, top row first.
std::vector<uint32_t> Reading(const Bitmap32& b) {
  std::vector<uint32_t> v;
  for (int32_t y = 0; y < b.height; ++y)
    for (uint32_t p : b.row(y)) v.push_back(p);
  return v;
}

struct OperandFixture : StandaloneOperand {
  using StandaloneOperand::StandaloneOperand;
  // Applies a turn and then shows the result, so that runs can be chained. The last test calls
  // ApplyQuarterTurn directly instead, to see the display as the turn alone leaves it.
  void run(QuarterTurn turn, bool transparent = false) {
    ApplyQuarterTurn(operand, turn, transparent);
    showResult();
  }
};

// In the 3 x 3 picture the middle column 2, 5, 8 survives the first flip and the middle row 6, 5,
// 4 the second. Both flips together are a half turn, so the reading order ends up reversed, also
// for even sides that have no middle.
TEST(Flips, ExchangeMirrorPixelsAndKeepTheMiddle) {
  Bitmap32 odd = Numbered(3, 3);
  FlipHorizontal(odd);
  EXPECT_EQ(Reading(odd), (std::vector<uint32_t>{3, 2, 1, 6, 5, 4, 9, 8, 7}));
  FlipVertical(odd);
  EXPECT_EQ(Reading(odd), (std::vector<uint32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1}));

  Bitmap32 even = Numbered(4, 2);
  FlipHorizontal(even);
  FlipVertical(even);
  EXPECT_EQ(Reading(even), (std::vector<uint32_t>{8, 7, 6, 5, 4, 3, 2, 1}));
}

// The new pixel (x, y) comes from the old (y, height - 1 - x): (0, 1) takes old (1, 1), which is
// 5.
TEST(QuarterTurn, TurnsThreeByTwoClockwise) {
  // 1 2 3      4 1
  // 4 5 6  ->  5 2
  //            6 3
  OperandFixture f(Numbered(3, 2));
  f.run(QuarterTurn::Rotate90);
  EXPECT_EQ(f.pixels.width, 2);
  EXPECT_EQ(f.pixels.height, 3);
  EXPECT_EQ(Reading(f.pixels), (std::vector<uint32_t>{4, 1, 5, 2, 6, 3}));
  EXPECT_EQ(f.operand.width(), 2);
  EXPECT_EQ(f.operand.height(), 3);
  EXPECT_EQ(f.info(), MakeHeader32(2, 3));
}

// Compares commands with each other instead of fixed pictures: four quarter turns restore the
// start, three equal Rotate270 and two equal Rotate180. The non-square sizes catch sides that are
// exchanged once too often or too seldom, which 4 x 4 and 1 x 1 cannot show.
TEST(QuarterTurn, CommandsComposeLikeTheirAngles) {
  for (auto [w, h] : {std::pair{3, 2}, std::pair{5, 3}, std::pair{4, 4}, std::pair{1, 1}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    const Bitmap32 start = Numbered(w, h);

    OperandFixture fourTimes(start);
    for (int i = 0; i < 4; ++i) fourTimes.run(QuarterTurn::Rotate90);
    EXPECT_EQ(fourTimes.pixels, start);

    OperandFixture threeTimes(start), once270(start);
    for (int i = 0; i < 3; ++i) threeTimes.run(QuarterTurn::Rotate90);
    once270.run(QuarterTurn::Rotate270);
    EXPECT_EQ(once270.pixels, threeTimes.pixels);
    EXPECT_EQ(once270.info(), threeTimes.info());

    OperandFixture twice(start), once180(start);
    twice.run(QuarterTurn::Rotate90);
    twice.run(QuarterTurn::Rotate90);
    once180.run(QuarterTurn::Rotate180);
    EXPECT_EQ(once180.pixels, twice.pixels);
    EXPECT_EQ(once180.info(), MakeHeader32(w, h));
    EXPECT_EQ(once180.operand.width(), w);
    EXPECT_EQ(once180.operand.height(), h);
  }
}

// Raw pixels and display differ only in the left pixel, 1 against 99. A clockwise turn of this 2 x
// 1 picture puts the left pixel on top, so the top value tells which source was read. The raw
// pixels are used only when both flags are set.
TEST(QuarterTurn, ReadsTheDisplayUnlessATransparentSelectionShowsAComposite) {
  const Bitmap32 raw = Numbered(2, 1);
  Bitmap32 composite = raw;
  composite.at(0, 0) = 99;  // a transparent pixel showing the image under the selection

  struct Case {
    bool isSelection, transparent;
    uint32_t expectedTop;
  };
  for (const Case& c : {Case{true, true, 1}, Case{true, false, 99}, Case{false, true, 99}}) {
    OperandFixture f(raw, c.isSelection);
    f.display() = composite;
    ApplyQuarterTurn(f.operand, QuarterTurn::Rotate90, c.transparent);
    EXPECT_EQ(f.pixels.at(0, 0), c.expectedTop) << c.isSelection << c.transparent;
    EXPECT_EQ(f.pixels.at(0, 1), 2u);
    EXPECT_EQ(f.display().at(0, 0), c.expectedTop);  // what was turned
  }
}

}  // namespace
}  // namespace pict
