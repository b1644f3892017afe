// The eraser driven by the mouse: the left drag paints the background colour, the right drag
// (the colour eraser) replaces only the foreground colour's pixels, each at every square size;
// the preview during a drag; and the cancels, by Escape and by the other button.

#include <gtest/gtest.h>

#include <vector>

#include "core/alpha.h"
#include "painting_fixture.h"
#include "raster/eraser_stroke.h"

namespace pict {
namespace {

// White with red stripes every third column: what the colour eraser must tell apart.
Bitmap32 Striped() {
  Bitmap32 b(40, 30, kWhite);
  for (int32_t y = 0; y < b.height; ++y)
    for (int32_t x = 0; x < b.width; x += 3) b.at(x, y) = kRed;
  return b;
}

class EraserToolTest : public ::testing::Test, public PaintingFixture {
 protected:
  EraserToolTest() {
    frame.state().paletteColors[kPaletteBackground] = ColorRefFromPixel(kTransparentPixel);
    use(ToolId::Eraser);
  }

  // The stroke through `points` with the press at the first, as the release replays it.
  static Bitmap32 Expected(const std::vector<PixelPoint>& points, uint32_t size,
                           std::optional<PixelWord> only) {
    Bitmap32 b = Striped();
    const int32_t s = static_cast<int32_t>(size);
    EraseSegment(b, points[0], points[0], s, kTransparentPixel, only);
    for (size_t i = 1; i < points.size(); ++i)
      EraseSegment(b, points[i - 1], points[i], s, kTransparentPixel, only);
    return b;
  }
};

TEST_F(EraserToolTest, EachButtonAndSizeErasesTheStrokeAsOneStep) {
  const std::vector<PixelPoint> points = {{10, 10}, {25, 12}, {25, 12}, {30, 40}, {-3, 20}};
  for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
    for (uint32_t size : {4u, 6u, 8u, 10u}) {
      SCOPED_TRACE(::testing::Message()
                   << (button == MouseButton::Left ? "left " : "right ") << size);
      setPicture(Striped());
      frame.state().toolState.eraserSize = size;
      press(points[0].x, points[0].y, button);
      for (const PixelPoint& p : points) moveTo(p.x, p.y);
      EXPECT_EQ(committed(), Striped());  // nothing is committed before the release
      EXPECT_EQ(status(1), "-3,20");
      release(points.back().x, points.back().y, button);
      const auto only = button == MouseButton::Right ? std::optional(kRed) : std::nullopt;
      EXPECT_EQ(committed(), Expected(points, size, only));
      EXPECT_EQ(surface(), committed());
      EXPECT_EQ(undoCount(), 1);
      EXPECT_FALSE(frame.canvasCaptured());
      testing::ExpectShowsAFullRender(frame.document());
      frame.dispatchCommand(CommandId::Undo);
      EXPECT_EQ(committed(), Striped());
    }
  }
}

TEST_F(EraserToolTest, ThePreviewErasesUnderAMovingOutlineThatNeverStays) {
  // A red picture and the colour eraser: were the black outline left on the surface, the next
  // segment would keep its pixels, which are not red.
  setPicture(Bitmap32(40, 30, kRed));
  frame.state().toolState.eraserSize = 6;
  press(10, 10, MouseButton::Right);
  moveTo(12, 10);
  moveTo(14, 11);
  const Bitmap32 expected = [] {
    Bitmap32 b(40, 30, kRed);
    EraseSegment(b, {10, 10}, {12, 10}, 6, kTransparentPixel, kRed);
    EraseSegment(b, {12, 10}, {14, 11}, 6, kTransparentPixel, kRed);
    return b;
  }();
  const PixelRect tip = EraserSquare({14, 11}, 6);
  for (int32_t y = 0; y < 30; ++y) {
    for (int32_t x = 0; x < 40; ++x) {
      const bool outline = tip.contains(x, y) && (x == tip.left || x == tip.right - 1 ||
                                                  y == tip.top || y == tip.bottom - 1);
      ASSERT_EQ(surface().at(x, y), outline ? kBlack : expected.at(x, y)) << x << "," << y;
    }
  }
  release(14, 11, MouseButton::Right);
  EXPECT_EQ(committed(), expected);
}

TEST_F(EraserToolTest, HoverShowsTheOutlineInTheViewOnly) {
  frame.state().toolState.eraserSize = 8;
  moveTo(20, 20);
  EXPECT_EQ(frame.document().zoomedView().pixelAt(16, 16), kBlack);
  EXPECT_EQ(frame.document().zoomedView().pixelAt(18, 18), kWhite);
  moveTo(30, 20);
  EXPECT_EQ(frame.document().zoomedView().pixelAt(16, 16), kWhite);
  EXPECT_EQ(CountPainted(surface()), 0);
}

TEST_F(EraserToolTest, EscapeOrTheOtherButtonCancelsTheDragAndCommitsNothing) {
  for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
    for (bool escape : {false, true}) {
      setPicture(Striped());
      const MouseButton other =
          button == MouseButton::Left ? MouseButton::Right : MouseButton::Left;
      press(5, 5, button);
      moveTo(30, 20);
      if (escape)
        frame.cancelCanvasEdit();
      else
        press(30, 20, other);
      EXPECT_FALSE(frame.canvasCaptured());
      EXPECT_EQ(surface(), Striped());
      release(30, 20, other);  // belongs to no drag
      EXPECT_EQ(committed(), Striped());
      EXPECT_EQ(undoCount(), 0);
      testing::ExpectShowsAFullRender(frame.document());
    }
  }
}

}  // namespace
}  // namespace pict
