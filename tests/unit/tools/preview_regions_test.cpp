// Previews that restore and refresh only what they touched give the same surfaces, committed
// pixels, history and view as restoring and re-rendering the whole image on every move.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "painting_fixture.h"

namespace pict {
namespace {

// A script of named steps is run on two fixtures, one restoring only the touched regions and one
// set to whole-image edits, which serves as the reference. After every step ExpectSameState
// compares the two documents, and the step's name tells which one broke. The first test then walks
// both histories to their start and back to their end. The second counts the view invalidations of
// single moves, so that refreshing too often fails even when the pixels are right.
struct Step {
  std::function<void(PaintingFixture&)> run;
  const char* what;
};

// The ASSERT macros return from this helper only, so a caller that must stop at the first
// difference has to test HasFatalFailure itself.
void ExpectSameState(PaintingFixture& regions, PaintingFixture& whole, const char* what) {
  const ImageDocument& a = regions.frame.document();
  const ImageDocument& b = whole.frame.document();
  ASSERT_EQ(a.surface(), b.surface()) << what;
  ASSERT_EQ(a.committed(), b.committed()) << what;
  ASSERT_EQ(a.history().undoCount(), b.history().undoCount()) << what;
  ASSERT_EQ(a.history().redoCount(), b.history().redoCount()) << what;
  // The loop walks the viewport of `a` and reads both views at the same positions, so the two
  // viewports must be equal first.
  const ZoomRect area = a.zoomedView().viewport();
  ASSERT_EQ(area, b.zoomedView().viewport()) << what;
  for (int32_t y = area.y; y < area.y + area.height; ++y)
    for (int32_t x = area.x; x < area.x + area.width; ++x)
      ASSERT_EQ(a.zoomedView().pixelAt(x, y), b.zoomedView().pixelAt(x, y))
          << what << " view " << x << "," << y;
}

TEST(PreviewRegionsTest, RegionEditsMatchWholeImageEdits) {
  // The builders return closures that run after the builder has returned, so each captures its
  // arguments by value.
  auto tool = [](ToolId id) { return [id](PaintingFixture& f) { f.use(id); }; };
  auto set = [](auto change) { return [change](PaintingFixture& f) { change(f.frame.state()); }; };
  auto press = [](int32_t x, int32_t y, MouseButton b = MouseButton::Left) {
    return [=](PaintingFixture& f) { f.canvasMouse(MouseAction::Press, x, y, b); };
  };
  auto move = [](int32_t x, int32_t y) {
    return [=](PaintingFixture& f) { f.canvasMouse(MouseAction::Move, x, y); };
  };
  auto release = [](int32_t x, int32_t y, MouseButton b = MouseButton::Left) {
    return [=](PaintingFixture& f) { f.canvasMouse(MouseAction::Release, x, y, b); };
  };
  // The order matters, because each step works on what the earlier ones left: the line width of 4,
  // for example, is never set back. Points such as (-10, 20) and (70, 50) lie outside the 64 x 48
  // image and exercise clipping. The brush comes between the curve's gestures, so a tool change
  // meets a curve that has been begun. The last line is given in zoomed pixels: at 400 % it runs
  // from (17, 23), image pixel (4, 5), to (201, 150), image pixel (50, 37).
  const std::vector<Step> steps = {
      {tool(ToolId::Line), "line"},
      {set([](AppState& s) { s.toolState.lineWidth = 4; }), "width 4"},
      {press(5, 5), "line press"},
      {move(60, 40), "line move"},
      {move(-10, 20), "line move out"},
      {move(30, 47), "line move back"},
      {release(30, 47), "line release"},
      {press(10, 40), "line press 2"},
      {move(50, 2), "line move 2"},
      {press(50, 2, MouseButton::Right), "line cancel"},
      {tool(ToolId::Ellipse), "ellipse"},
      {set([](AppState& s) { s.toolState.fillStyle = FillStyle::Other; }), "fill other"},
      {press(40, 30, MouseButton::Right), "ellipse press"},
      {move(3, 4), "ellipse move"},
      {move(70, 50), "ellipse move out"},
      {release(70, 50, MouseButton::Right), "ellipse release"},
      {tool(ToolId::Rectangle), "rectangle"},
      {set([](AppState& s) { s.toolState.fillStyle = FillStyle::None; }), "fill none"},
      {press(2, 2), "rectangle press"},
      {move(62, 46), "rectangle move"},
      {move(20, 20), "rectangle shrink"},
      {release(20, 20), "rectangle release"},
      {tool(ToolId::Curve), "curve"},
      {press(0, 10), "curve 1"},
      {move(63, 10), "curve 1 move"},
      {release(63, 10), "curve 1 release"},
      {press(30, 45, MouseButton::Right), "curve 2"},
      {move(20, 0), "curve 2 move"},
      {release(20, 0, MouseButton::Right), "curve 2 release"},
      {tool(ToolId::Brush), "brush between the curve's gestures"},
      {set([](AppState& s) { s.toolState.brushSize = 7; }), "brush 7"},
      {move(12, 12), "brush hover"},
      {move(14, 30), "brush hover 2"},
      {press(14, 30), "brush press"},
      {move(40, 35), "brush move"},
      {move(70, 35), "brush move out"},
      {release(70, 35), "brush release"},
      {tool(ToolId::Curve), "curve again"},
      {press(40, 40), "curve 3"},
      {move(44, 20), "curve 3 move"},
      {release(44, 20), "curve 3 release"},
      {tool(ToolId::Fill), "fill"},
      {press(1, 46), "fill press"},
      {[](PaintingFixture& f) { f.frame.dispatchCommand(CommandId::Undo); }, "undo"},
      {[](PaintingFixture& f) { f.zoom(CommandId::Zoom400); }, "zoom 400"},
      {tool(ToolId::Line), "line at 400"},
      {press(17, 23), "line press at 400"},
      {move(201, 150), "line move at 400"},
      {release(201, 150), "line release at 400"},
  };
  PaintingFixture regions(64, 48, false);
  PaintingFixture whole(64, 48, true);
  for (const Step& s : steps) {
    s.run(regions);
    s.run(whole);
    ExpectSameState(regions, whole, s.what);
    // Without this the remaining steps would run on states that already differ and bury the first
    // failure.
    if (::testing::Test::HasFatalFailure()) return;
  }
  // Every state the two histories hold is the same picture.
  while (regions.frame.document().history().canUndo()) {
    // The loop asks only the region history, and the equal undo counts checked after each step
    // keep the other in line with it.
    ASSERT_TRUE(regions.frame.document().stepBack());
    ASSERT_TRUE(whole.frame.document().stepBack());
    ExpectSameState(regions, whole, "undo");
    if (::testing::Test::HasFatalFailure()) return;
  }
  // Everything has been undone by now, so this replays the whole history forward from its first
  // state.
  while (regions.frame.document().history().canRepeat()) {
    ASSERT_TRUE(regions.frame.document().stepForward());
    ASSERT_TRUE(whole.frame.document().stepForward());
    ExpectSameState(regions, whole, "repeat");
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Where a move's old and new figures overlap, the view is refreshed once over both; the
// rubber band re-renders each stretch of its old and new edges once. The view stays what
// whole-image edits show.
TEST(PreviewRegionsTest, AMoveRefreshesEachStretchOfTheViewOnce) {
  // `refreshes` is the number of view invalidations expected for the move to `to` alone.
  struct Move {
    PixelPoint to;
    int refreshes;
  };
  struct Case {
    ToolId tool;
    PixelPoint press;
    std::vector<Move> moves;
  };
  // The band's counts follow from which edges join. From (30, 25) to (32, 27) the top and left
  // edges join their old selves, and the right and bottom ones are two stretches each: 2 + 4 = 6.
  // On to (40, 27) the bottom stays on row 27 and joins too, giving 5. At (40, 10) the new band is
  // one row that joins the old top, and the old left, right and bottom still have to be erased: 4.
  const Case cases[] = {
      {ToolId::Line, {5, 5}, {{{60, 40}, 1}, {{58, 41}, 1}, {{2, 44}, 1}}},
      {ToolId::Curve, {3, 30}, {{{60, 20}, 1}, {{61, 25}, 1}}},
      {ToolId::Ellipse, {10, 10}, {{{40, 30}, 1}, {{44, 33}, 1}}},
      // The edges through the band's fixed corner join their old selves, and so does a
      // bottom edge that stays on its row; a band of one row or column is one edge.
      {ToolId::SelectRect,
       {10, 10},
       {{{30, 25}, 4}, {{32, 27}, 6}, {{40, 27}, 5}, {{40, 10}, 4}, {{4, 3}, 4}}},
  };
  for (const Case& c : cases) {
    PaintingFixture regions(64, 48, false);
    PaintingFixture whole(64, 48, true);
    for (PaintingFixture* f : {&regions, &whole}) {
      f->use(c.tool);
      f->frame.state().toolState.lineWidth = 5;
      // The button is never released, so all the moves of a case belong to one gesture; the next
      // case starts with new fixtures.
      f->press(c.press.x, c.press.y);
    }
    // A reference to the platform's own counter: setting it to zero resets the count, and later
    // invalidations show through it.
    int& refreshes = regions.platform.invalidations[WindowPart::View];
    for (const Move& m : c.moves) {
      // Reset before each move, so the press and the earlier moves are not counted.
      refreshes = 0;
      regions.moveTo(m.to.x, m.to.y);
      whole.moveTo(m.to.x, m.to.y);
      const std::string what = std::to_string(static_cast<int>(c.tool)) + " to " +
                               std::to_string(m.to.x) + "," + std::to_string(m.to.y);
      EXPECT_EQ(refreshes, m.refreshes) << what;
      ExpectSameState(regions, whole, what.c_str());
    }
  }
}

}  // namespace
}  // namespace pict
