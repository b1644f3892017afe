/*
 * Drives the tool panel of a real MainFrame on a scripted platform and checks the result from
 * three sides: the tool state a press writes, the pixels the panel paints, and what the platform
 * recorded, such as cursor, beeps and status notes. Input goes in as mouse events at positions
 * taken from the same layout functions that the expectations use, so most tests hold whatever the
 * absolute coordinates are. Presses are followed by a message pump before anything is read back.
 * Expected drawings are built as sets of pixels or as a second bitmap and compared exactly. The
 * fixture is built anew for each test, so every test starts from the frame's default tool and
 * options.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "app/main_frame.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

using testing::ScriptedPlatform;
using Pixel = std::pair<int32_t, int32_t>;

// Expected colours come from the scripted platform itself, so no test repeats a colour number that
// could drift from the one the platform defines.
constexpr PixelWord Sys(SystemColor c) {
  return ScriptedPlatform::SystemColorOf(c);
}
// The drawing tests tell ink from background by these values alone, so the scripted colours have
// to differ from one another for the checks to mean anything.
const PixelWord kFace = Sys(SystemColor::ButtonFace);
const PixelWord kText = Sys(SystemColor::ButtonText);
const PixelWord kSelected = Sys(SystemColor::Highlight);
const PixelWord kSelectedText = Sys(SystemColor::HighlightText);

// The rectangle is in panel coordinates, the same ones that onToolPanelMouse takes and the painted
// panel uses. It depends on the panel and the id, not on whether the panel is shown, which lets
// tests aim at hidden cells.
PixelRect CellOf(OptionPanel panel, uint32_t id) {
  return OptionCellRect(panel, id);
}

// The pixels of `bitmap` that are `colour`.
std::set<Pixel> PixelsOf(const Bitmap32& bitmap, PixelWord colour) {
  // A set makes the comparison independent of drawing order and catches both missing and stray
  // pixels. The match is on the whole pixel word.
  std::set<Pixel> out;
  for (int32_t y = 0; y < bitmap.height; ++y)
    for (int32_t x = 0; x < bitmap.width; ++x)
      if (bitmap.at(x, y) == colour) out.insert({x, y});
  return out;
}

// Steps one pixel right each time and dy down, so dy = 1 gives a backslash and dy = -1 a slash.
// Diagonal(4, 12, -1, 9) runs from (4, 12) to (12, 4).
std::set<Pixel> Diagonal(int32_t x, int32_t y, int32_t dy, int32_t count) {
  std::set<Pixel> out;
  for (int32_t i = 0; i < count; ++i) out.insert({x + i, y + dy * i});
  return out;
}

// Counts the times the canvas told it to give up its edit; the count outlives the tool, which
// the new tool replaces.
struct CancelCountingTool : Tool {
  // Keeps a reference to the caller's counter, so that integer must live at least as long as the
  // tool.
  explicit CancelCountingTool(int& cancels) : cancels(cancels) {}
  int& cancels;
  // Takes the capture so that the canvas has an edit in progress, which a later change of tool
  // must end.
  void press(ToolEnvironment& env, const PointerEvent&) override { env.setCapture(true); }
  void move(ToolEnvironment&, const PointerEvent&) override {}
  void release(ToolEnvironment&, const PointerEvent&) override {}
  void cancel(ToolEnvironment& env) override {
    // Counts every call, even one without a capture, so a test has to compare against a baseline
    // and not against zero.
    ++cancels;
    env.setCapture(false);
  }
};

class ToolPanelTest : public ::testing::Test {
 protected:
  // Runs before each test body, so the bodies can send events to a frame that has already been
  // started.
  void SetUp() override { testing::StartFrame(frame); }
  void Press(const PixelRect& r, MouseButton button = MouseButton::Left) {
    // Aims at the middle of the rectangle, away from edges shared with a neighbour. No release
    // follows: the panel acts on the press itself.
    frame.onToolPanelMouse(MouseAction::Press, (r.left + r.right) / 2, (r.top + r.bottom) / 2,
                           button);
    // Handles what the press posted, so that the caller reads the settled state.
    frame.pumpMessages();
  }
  // Goes through the button rather than writing the state, so a refusal stays possible: the text
  // tool is turned down at 200 % and the old tool remains.
  void Choose(ToolId tool) { Press(ToolButtonRect(tool)); }
  // The result follows the order of this list, not the order on screen or of selection. Expected
  // vectors must keep that order, LineWidth before FillStyle, and a new panel has to be added here
  // or it goes unnoticed.
  std::vector<OptionPanel> VisiblePanels() {
    std::vector<OptionPanel> out;
    for (auto p : {OptionPanel::PasteMode, OptionPanel::LineWidth, OptionPanel::FillStyle,
                   OptionPanel::Brush, OptionPanel::Spray, OptionPanel::Eraser})
      if (frame.toolPanel().panelVisible(p)) out.push_back(p);
    return out;
  }
  // A reference to the live state: a test that writes through it changes what the next painting
  // shows.
  ToolState& tools() { return frame.state().toolState; }
  // The panel as the window shows it, 60 x 530.
  Bitmap32 Panel() { return frame.toolPanel().paint(60, 530); }

  // Must be declared before the frame, which is constructed with a reference to it. Members are
  // built in this order and destroyed in reverse, so the platform outlives the frame.
  ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

// The two-pixel frame of a 25 x 25 button, read back place by place: row 0 and column 0
// (positions 0 to 23), row 1 and column 1 (1 to 22), row 23 and column 23 (1 to 23), row 24
// and column 24 (0 to 24).
void ExpectButtonFrame(const Bitmap32& b, PixelWord outerTopLeft, PixelWord innerTopLeft,
                       PixelWord innerBottomRight, PixelWord outerBottomRight) {
  for (int32_t i = 0; i <= 24; ++i) {
    // Stopping at 23 leaves the corners (24, 0) and (0, 24) to the bottom-right colour.
    if (i <= 23) {
      EXPECT_EQ(b.at(i, 0), outerTopLeft) << "row 0 at " << i;
      EXPECT_EQ(b.at(0, i), outerTopLeft) << "column 0 at " << i;
    }
    // The inner line stops at 22 for the same reason: (23, 1) and (1, 23) belong to the inner
    // bottom-right colour.
    if (i >= 1 && i <= 22) {
      EXPECT_EQ(b.at(i, 1), innerTopLeft) << "row 1 at " << i;
      EXPECT_EQ(b.at(1, i), innerTopLeft) << "column 1 at " << i;
    }
    if (i >= 1 && i <= 23) {
      EXPECT_EQ(b.at(i, 23), innerBottomRight) << "row 23 at " << i;
      EXPECT_EQ(b.at(23, i), innerBottomRight) << "column 23 at " << i;
    }
    EXPECT_EQ(b.at(i, 24), outerBottomRight) << "row 24 at " << i;
    EXPECT_EQ(b.at(24, i), outerBottomRight) << "column 24 at " << i;
  }
}

// The inside of a button: its icon drawn at (at, at) over the face.
void ExpectIconAt(const Bitmap32& button, const IconPicture& icon, int32_t at) {
  // The expectation uses the same drawing routine as the icons, so this checks which icon is
  // shown, where it sits and what lies behind it, not how an icon is drawn.
  Bitmap32 expected(25, 25, kFace);
  DrawIconPicture(expected, icon, at, at);
  // Positions 2 to 22 leave out the two-pixel frame on each side. The ASSERT stops at the first
  // wrong pixel instead of reporting up to 441, but it leaves this helper only and the calling
  // test goes on.
  for (int32_t y = 2; y < 23; ++y)
    for (int32_t x = 2; x < 23; ++x) ASSERT_EQ(button.at(x, y), expected.at(x, y)) << x << "," << y;
}

TEST_F(ToolPanelTest, StartsWithTheSelectToolSunkenAndOpaquePasteModeHighlighted) {
  EXPECT_EQ(tools().tool, ToolId::SelectRect);
  EXPECT_EQ(tools().pasteMode, PasteMode::Opaque);
  EXPECT_EQ(VisiblePanels(), std::vector{OptionPanel::PasteMode});
  EXPECT_EQ(platform.canvasCursor, CanvasCursor::Crosshair);

  const Bitmap32 panel = Panel();
  // Reads a pixel relative to a control's top left corner. For an option cell, offset (0, 0) shows
  // the background, because the samples are drawn further in.
  auto at = [&](const PixelRect& r, int32_t x, int32_t y) {
    return panel.at(r.left + x, r.top + y);
  };
  const PixelRect select = ToolButtonRect(ToolId::SelectRect), line = ToolButtonRect(ToolId::Line);
  EXPECT_EQ(at(select, 0, 0), Sys(SystemColor::ButtonShadow));  // sunken
  EXPECT_EQ(at(line, 0, 0), Sys(SystemColor::Light3D));         // raised
  EXPECT_EQ(at(CellOf(OptionPanel::PasteMode, 0), 0, 0), kSelected);
  EXPECT_EQ(at(CellOf(OptionPanel::PasteMode, 1), 0, 0), kFace);
  // Nothing of the hidden panels is drawn: below the paste-mode panel lies the bare face.
  EXPECT_EQ(at(CellOf(OptionPanel::Spray, 8), 24, 24), kFace);
}

TEST_F(ToolPanelTest, ButtonsAreRaisedOrSunkenPixelByPixelWithTheIconMovedWhenSunken) {
  using S = SystemColor;
  const Bitmap32 sunken = frame.toolPanel().paintToolButton(ToolId::SelectRect);
  // Sunken and raised use the same four colours in different places: the shadows lie at the top
  // left here and at the bottom right for the raised button below.
  ExpectButtonFrame(sunken, Sys(S::ButtonShadow), Sys(S::DarkShadow3D), Sys(S::Light3D),
                    Sys(S::ButtonHighlight));
  // Position 5 against 4 for a raised button: the icon moves one pixel right and down with the
  // press.
  ExpectIconAt(sunken, frame.artwork().toolIcons[0], 5);

  const Bitmap32 raised = frame.toolPanel().paintToolButton(ToolId::RedEye);
  ExpectButtonFrame(raised, Sys(S::Light3D), Sys(S::ButtonHighlight), Sys(S::ButtonShadow),
                    Sys(S::DarkShadow3D));
  ExpectIconAt(raised, frame.artwork().toolIcons[12], 4);
}

TEST_F(ToolPanelTest, EachToolShowsItsOwnOptionPanels) {
  using P = OptionPanel;
  // SelectRect is the tool at the start, so it comes last: its paste-mode panel must come back
  // after others were shown. One frame serves all rows, so a panel left over from the row before
  // would appear as an extra entry.
  const std::pair<ToolId, std::vector<P>> cases[] = {
      {ToolId::Line, {P::LineWidth}},
      {ToolId::Picker, {}},
      {ToolId::Fill, {}},
      {ToolId::Curve, {P::LineWidth}},
      {ToolId::Ellipse, {P::LineWidth, P::FillStyle}},
      {ToolId::Rectangle, {P::LineWidth, P::FillStyle}},
      {ToolId::HotSpot, {}},
      {ToolId::Brush, {P::Brush}},
      {ToolId::Spray, {P::Spray}},
      {ToolId::SelectFreeForm, {P::PasteMode}},
      {ToolId::Text, {P::PasteMode}},
      {ToolId::RedEye, {}},
      {ToolId::Eraser, {P::Eraser}},
      {ToolId::Polygon, {P::LineWidth, P::FillStyle}},
      {ToolId::RoundedRectangle, {P::LineWidth, P::FillStyle}},
      {ToolId::SelectRect, {P::PasteMode}},
  };
  for (const auto& [tool, panels] : cases) {
    SCOPED_TRACE(static_cast<int>(tool));
    Choose(tool);
    EXPECT_EQ(tools().tool, tool);
    EXPECT_EQ(VisiblePanels(), panels);
  }
}

TEST_F(ToolPanelTest, EllipsePutsFillStyleBelowLineWidthAndBrushTakesTheirPlace) {
  Choose(ToolId::Ellipse);
  const PixelRect lineWidth = OptionPanelRect(OptionPanel::LineWidth);
  const PixelRect fillStyle = OptionPanelRect(OptionPanel::FillStyle);
  EXPECT_GT(fillStyle.top, lineWidth.bottom);
  Bitmap32 panel = Panel();
  // Row top + 1 steps past the panel's own edge, whose corner is checked below as ButtonShadow,
  // into the first cell. Width 1 and fill style 0 are the choices at the start.
  EXPECT_EQ(panel.at(CellOf(OptionPanel::LineWidth, 1).left, lineWidth.top + 1), kSelected);
  EXPECT_EQ(panel.at(CellOf(OptionPanel::FillStyle, 0).left, fillStyle.top + 1), kSelected);
  // A window shorter than the option panels cuts them off at its bottom edge.
  const Bitmap32 cutOff = frame.toolPanel().paint(60, fillStyle.top + 10);
  // Ten rows of the fill-style panel still fit, so its top edge must be drawn although its cells
  // are cut off.
  EXPECT_EQ(cutOff.at(fillStyle.left, fillStyle.top), Sys(SystemColor::ButtonShadow));

  Choose(ToolId::Brush);
  EXPECT_EQ(VisiblePanels(), std::vector{OptionPanel::Brush});
  // Both panels start at the same corner, which is why they must not be visible together.
  EXPECT_EQ(OptionPanelRect(OptionPanel::Brush).top, lineWidth.top);
  EXPECT_EQ(OptionPanelRect(OptionPanel::Brush).left, lineWidth.left);
  panel = Panel();
  // Brush cell 0 is chosen; where the fill-style cells were lies the bare face.
  EXPECT_EQ(panel.at(CellOf(OptionPanel::Brush, 0).left, CellOf(OptionPanel::Brush, 0).top),
            kSelected);
  EXPECT_EQ(panel.at(fillStyle.left + 10, fillStyle.top + 10), kFace);
}

TEST_F(ToolPanelTest, TextToolAtZoomAbove100BeepsAndKeepsTheToolAndPanels) {
  Choose(ToolId::Ellipse);
  frame.dispatchCommand(CommandId::Zoom200);
  frame.pumpMessages();
  Choose(ToolId::Text);
  // The refusal is seen three ways: a beep, a note in the status bar and an unchanged tool with
  // its panels.
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(platform.statusNotes, std::vector<std::string>{"The text tool works at 100 % only"});
  EXPECT_EQ(tools().tool, ToolId::Ellipse);
  EXPECT_EQ((VisiblePanels()), (std::vector{OptionPanel::LineWidth, OptionPanel::FillStyle}));

  frame.dispatchCommand(CommandId::Zoom100);
  frame.pumpMessages();
  Choose(ToolId::Text);
  // The count adds up over the whole test, so a value still at 1 means the second choice was
  // accepted silently.
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(tools().tool, ToolId::Text);
}

TEST_F(ToolPanelTest, OptionCellsWriteTheirFieldsAndMoveTheHighlight) {
  struct Case {
    ToolId tool;
    OptionPanel panel;
    uint32_t id;
  };
  // An id is not always a position: for line width, spray and eraser it is the value stored, so 4
  // gives width 4, while for paste mode and fill style it selects an enumerator.
  const Case cases[] = {
      {ToolId::SelectRect, OptionPanel::PasteMode, 1}, {ToolId::Line, OptionPanel::LineWidth, 4},
      {ToolId::Rectangle, OptionPanel::FillStyle, 2},  {ToolId::Spray, OptionPanel::Spray, 8},
      {ToolId::Eraser, OptionPanel::Eraser, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.panel));
    Choose(c.tool);
    Press(CellOf(c.panel, c.id));
    const Bitmap32 panel = Panel();
    // Walks over all cells of the panel, so a highlight left on the former choice fails as well as
    // a missing one.
    for (uint32_t id : OptionCellIds(c.panel)) {
      const PixelRect r = CellOf(c.panel, id);
      EXPECT_EQ(panel.at(r.left, r.top), id == c.id ? kSelected : kFace) << id;
    }
  }
  // Read only after the last press, so a cell that overwrote another panel's field would show
  // here.
  EXPECT_EQ(tools().pasteMode, PasteMode::Transparent);
  EXPECT_EQ(tools().lineWidth, 4u);
  EXPECT_EQ(tools().fillStyle, FillStyle::Other);
  EXPECT_EQ(tools().spraySize, 8u);
  EXPECT_EQ(tools().eraserSize, 10u);
}

TEST_F(ToolPanelTest, BrushCellsSetShapeAndSize) {
  Choose(ToolId::Brush);
  // Indexed by cell id: 0 to 4 are squares, 5 to 8 backslashes, 9 to 12 slashes. The diagonals
  // start at size 3, so cell 7 is the backslash of size 7.
  const std::pair<BrushShape, uint32_t> expected[] = {
      {BrushShape::Square, 1},    {BrushShape::Square, 3},    {BrushShape::Square, 5},
      {BrushShape::Square, 7},    {BrushShape::Square, 9},    {BrushShape::Backslash, 3},
      {BrushShape::Backslash, 5}, {BrushShape::Backslash, 7}, {BrushShape::Backslash, 9},
      {BrushShape::Slash, 3},     {BrushShape::Slash, 5},     {BrushShape::Slash, 7},
      {BrushShape::Slash, 9}};
  for (uint32_t n = 0; n < 13; ++n) {
    SCOPED_TRACE(n);
    Press(CellOf(OptionPanel::Brush, n));
    EXPECT_EQ(tools().brushChoice, n);
    EXPECT_EQ(tools().brushShape, expected[n].first);
    EXPECT_EQ(tools().brushSize, expected[n].second);
  }
}

TEST_F(ToolPanelTest, BrushCellsDrawTheirFootprints) {
  // The chosen cell uses another ink colour, and searching it for kText would not find its
  // footprint.
  tools().brushChoice = 3;  // none of the cells below
  // All footprints are centred on (8, 8): size 7 runs from 5 to 11, size 9 from 4 to 12.
  const std::pair<uint32_t, std::set<Pixel>> cases[] = {
      {0, {{8, 8}}},
      {7, Diagonal(5, 5, 1, 7)},     // backslash of size 7
      {12, Diagonal(4, 12, -1, 9)},  // slash of size 9
      {9, Diagonal(7, 9, -1, 3)},
  };
  for (const auto& [cell, ink] : cases) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(PixelsOf(frame.toolPanel().paintOptionCell(OptionPanel::Brush, cell), kText), ink);
  }
  std::set<Pixel> square;
  for (int32_t y = 6; y <= 10; ++y)
    for (int32_t x = 6; x <= 10; ++x) square.insert({x, y});
  EXPECT_EQ(PixelsOf(frame.toolPanel().paintOptionCell(OptionPanel::Brush, 2), kText), square);
  // The chosen cell draws in the highlight text colour on the highlight.
  const Bitmap32 chosen = frame.toolPanel().paintOptionCell(OptionPanel::Brush, 3);
  // Cell 3 is the square of size 7, so (5, 5) is its corner and (4, 4) the first pixel outside.
  EXPECT_EQ(chosen.at(5, 5), kSelectedText);
  EXPECT_EQ(chosen.at(4, 4), kSelected);
}

TEST_F(ToolPanelTest, TheEraserTakesTheFreeCellBesideRedEyeAndItsCellsDrawTheirSquares) {
  const PixelRect redEye = ToolButtonRect(ToolId::RedEye), eraser = ToolButtonRect(ToolId::Eraser);
  EXPECT_EQ(eraser.top, redEye.top);
  EXPECT_EQ(eraser.left, redEye.right);
  EXPECT_LE(eraser.bottom, OptionPanelRect(OptionPanel::Eraser).top);
  ExpectIconAt(frame.toolPanel().paintToolButton(ToolId::Eraser), frame.artwork().toolIcons[13], 4);
  for (uint32_t size : OptionCellIds(OptionPanel::Eraser)) {
    SCOPED_TRACE(size);
    // Centres the square in a 48 x 18 cell: size 10 gives left 19 and top 4, covering columns 19
    // to 28 and rows 4 to 13.
    const int32_t n = static_cast<int32_t>(size), left = (48 - n) / 2, top = (18 - n) / 2;
    // Only the border is expected, so a filled square fails. The corners are inserted twice, which
    // the set absorbs.
    std::set<Pixel> outline;
    for (int32_t i = 0; i < n; ++i) {
      outline.insert({left + i, top});
      outline.insert({left + i, top + n - 1});
      outline.insert({left, top + i});
      outline.insert({left + n - 1, top + i});
    }
    const bool chosen = size == tools().eraserSize;
    EXPECT_EQ(PixelsOf(frame.toolPanel().paintOptionCell(OptionPanel::Eraser, size),
                       chosen ? kSelectedText : kText),
              outline);
  }
}

TEST_F(ToolPanelTest, LineWidthAndFillStyleCellsDrawTheirSamples) {
  for (uint32_t n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    std::set<Pixel> rows;
    // The integer division puts the spare row of an even width below the middle: width 2 covers
    // rows 9 and 10, width 5 rows 7 to 11.
    const int32_t top = 9 - (static_cast<int32_t>(n) - 1) / 2;
    for (int32_t y = top; y < top + static_cast<int32_t>(n); ++y)
      for (int32_t x = 6; x <= 41; ++x) rows.insert({x, y});
    const PixelWord ink = n == tools().lineWidth ? kSelectedText : kText;
    EXPECT_EQ(PixelsOf(frame.toolPanel().paintOptionCell(OptionPanel::LineWidth, n), ink), rows);
  }
  // Inside the box, (7, 7) to (40, 14): the cell's background, the ink, the shadow.
  const PixelWord insides[] = {kSelected, kText, Sys(SystemColor::ButtonShadow)};
  for (uint32_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const Bitmap32 cell = frame.toolPanel().paintOptionCell(OptionPanel::FillStyle, n);
    // Fill style 0 is the choice at the start, so its box is drawn in the highlight text colour.
    const PixelWord ink = n == 0 ? kSelectedText : kText;
    EXPECT_EQ(cell.at(6, 6), ink);
    EXPECT_EQ(cell.at(41, 15), ink);
    EXPECT_EQ(cell.at(7, 7), insides[n]);
    EXPECT_EQ(cell.at(40, 14), insides[n]);
    // One pixel left of the box, to show that the outline does not spill over.
    EXPECT_EQ(cell.at(5, 6), n == 0 ? kSelected : kFace);
  }
}

TEST_F(ToolPanelTest, SpraySamplesStayInsideTheirCloudAndDifferEachTime) {
  // A larger size value means a narrower cloud: 0 reaches 15 pixels from the centre at (24, 24), 8
  // only 8. The reach is checked per axis, so the bound is a square.
  for (const auto& [size, reach] : {std::pair{0u, 15}, std::pair{4u, 11}, std::pair{8u, 8}}) {
    SCOPED_TRACE(size);
    const PixelWord ink = size == tools().spraySize ? kSelectedText : kText;
    const auto dots = PixelsOf(frame.toolPanel().paintOptionCell(OptionPanel::Spray, size), ink);
    // Without a minimum, an empty cell would pass the loop below without checking anything.
    EXPECT_GT(dots.size(), 10u);
    for (const auto& [x, y] : dots) {
      EXPECT_LE(std::abs(x - 24), reach);
      EXPECT_LE(std::abs(y - 24), reach);
    }
  }
  // Each painting scatters its dots anew, so two pictures of the same cell are not equal.
  EXPECT_NE(frame.toolPanel().paintOptionCell(OptionPanel::Spray, 0),
            frame.toolPanel().paintOptionCell(OptionPanel::Spray, 0));
  // Painting samples of other sizes must not touch the size the tool uses.
  EXPECT_EQ(tools().spraySize, 0u);
}

TEST_F(ToolPanelTest, OnlyALeftPressOnAShownControlCounts) {
  // Line differs from the tool at the start, so a press wrongly accepted would show in the state.
  Press(ToolButtonRect(ToolId::Line), MouseButton::Right);
  frame.onToolPanelMouse(MouseAction::DoubleClick, ToolButtonRect(ToolId::Line).left + 3,
                         ToolButtonRect(ToolId::Line).top + 3, MouseButton::Left);
  EXPECT_EQ(tools().tool, ToolId::SelectRect);
  // Where brush cell 12 lies, below the paste-mode panel, the hidden brush panel takes nothing.
  Press(CellOf(OptionPanel::Brush, 12));
  // Cell 12 would have set 12, so the starting value 0 proves that the press was ignored.
  EXPECT_EQ(tools().brushChoice, 0u);
  // Between the buttons and the panels lies nothing.
  frame.onToolPanelMouse(MouseAction::Press, 2, 2, MouseButton::Left);
  EXPECT_EQ(tools().tool, ToolId::SelectRect);
}

TEST_F(ToolPanelTest, ChoosingAToolAbandonsTheEditAndSetsItsCursor) {
  int cancels = 0;
  // The frame takes ownership and destroys this tool when Picker replaces it, hence the counter
  // kept in the test.
  frame.setTool(std::make_unique<CancelCountingTool>(cancels));
  // Taken after the tool is installed, so that only calls caused by the later steps are counted.
  const int cancelsBefore = cancels;
  ViewMouseEvent press;
  press.action = MouseAction::Press;
  press.x = 10;
  press.y = 10;
  press.button = MouseButton::Left;
  frame.onCanvasMouse(press);
  // A precondition: without a capture here, the check after the choice would pass for nothing.
  ASSERT_TRUE(frame.canvasCaptured());
  Choose(ToolId::Picker);
  EXPECT_FALSE(frame.canvasCaptured());
  // Exactly one more: the edit is given up, and not twice.
  EXPECT_EQ(cancels, cancelsBefore + 1);
  // Picker is already chosen, so its row also covers choosing the same tool again. Brush comes
  // last to show that the crosshair returns after the special cursors.
  const std::pair<ToolId, CanvasCursor> cursors[] = {{ToolId::Picker, CanvasCursor::Dropper},
                                                     {ToolId::Fill, CanvasCursor::Bucket},
                                                     {ToolId::Spray, CanvasCursor::SprayCan},
                                                     {ToolId::Eraser, CanvasCursor::Eraser},
                                                     {ToolId::Brush, CanvasCursor::Crosshair}};
  for (const auto& [id, cursor] : cursors) {
    Choose(id);
    EXPECT_EQ(platform.canvasCursor, cursor) << static_cast<int>(id);
  }
}

TEST_F(ToolPanelTest, PolygonAndRoundedRectangleFillAnEighthRowAboveTheOptionPanels) {
  const PixelRect eraser = ToolButtonRect(ToolId::Eraser);
  const PixelRect polygon = ToolButtonRect(ToolId::Polygon);
  const PixelRect rounded = ToolButtonRect(ToolId::RoundedRectangle);
  EXPECT_EQ(polygon.top, eraser.bottom);
  EXPECT_EQ(polygon.left, ToolButtonRect(ToolId::SelectRect).left);
  EXPECT_EQ(rounded.top, polygon.top);
  EXPECT_EQ(rounded.left, polygon.right);
  // FillStyle is left out because it lies below LineWidth instead of starting at the common top.
  for (OptionPanel panel : {OptionPanel::PasteMode, OptionPanel::LineWidth, OptionPanel::Brush,
                            OptionPanel::Spray, OptionPanel::Eraser})
    EXPECT_EQ(OptionPanelRect(panel).top, rounded.bottom + 4) << static_cast<int>(panel);
  ExpectIconAt(frame.toolPanel().paintToolButton(ToolId::Polygon), frame.artwork().toolIcons[14],
               4);
  ExpectIconAt(frame.toolPanel().paintToolButton(ToolId::RoundedRectangle),
               frame.artwork().toolIcons[15], 4);
  Press(rounded);
  EXPECT_EQ(tools().tool, ToolId::RoundedRectangle);
}

TEST_F(ToolPanelTest, TooltipsNameEachToolAndWhatEachCellSets) {
  // This local array hides the fixture's tools() within the test.
  const std::pair<ToolId, std::string> tools[] = {
      {ToolId::SelectRect, "Select"},
      {ToolId::Line, "Line"},
      {ToolId::Picker, "Pick Color"},
      {ToolId::Fill, "Fill With Color"},
      {ToolId::Curve, "Curve"},
      {ToolId::Ellipse, "Ellipse"},
      {ToolId::Rectangle, "Rectangle"},
      {ToolId::HotSpot, "Hot Spot"},
      {ToolId::Brush, "Brush"},
      {ToolId::Spray, "Spray Can"},
      {ToolId::SelectFreeForm, "Free-Form Select"},
      {ToolId::Text, "Text"},
      {ToolId::RedEye, "Red-Eye Removal"},
      {ToolId::Eraser, "Eraser"},
      {ToolId::Polygon, "Polygon"},
      {ToolId::RoundedRectangle, "Rounded Rectangle"},
  };
  for (const auto& [tool, name] : tools) {
    const PixelRect r = ToolButtonRect(tool);
    // Row bottom - 1 is the last one inside the button, since bottom is where the next button
    // starts.
    EXPECT_EQ(frame.toolPanel().tooltipAt(r.left + 3, r.bottom - 1), name);
  }
  struct Cell {
    ToolId tool;
    OptionPanel panel;
    uint32_t id;
    std::string tip;
  };
  const Cell cells[] = {
      {ToolId::SelectRect, OptionPanel::PasteMode, 0, "Paste opaque"},
      {ToolId::SelectRect, OptionPanel::PasteMode, 1, "Paste transparent"},
      {ToolId::Rectangle, OptionPanel::LineWidth, 3, "Line width 3"},
      {ToolId::Rectangle, OptionPanel::FillStyle, 0, "No fill"},
      {ToolId::Rectangle, OptionPanel::FillStyle, 1, "Fill with the same colour"},
      {ToolId::Polygon, OptionPanel::FillStyle, 2, "Fill with the other colour"},
      {ToolId::Brush, OptionPanel::Brush, 2, "Square brush 5"},
      {ToolId::Brush, OptionPanel::Brush, 7, "Backslash brush 7"},
      {ToolId::Brush, OptionPanel::Brush, 12, "Slash brush 9"},
      {ToolId::Spray, OptionPanel::Spray, 0, "Wide spray"},
      {ToolId::Spray, OptionPanel::Spray, 8, "Narrow spray"},
      {ToolId::Eraser, OptionPanel::Eraser, 6, "Eraser size 6"},
  };
  for (const Cell& c : cells) {
    // A cell has a tip only while its panel is shown, so the tool that shows it has to be chosen
    // first.
    Choose(c.tool);
    const PixelRect r = CellOf(c.panel, c.id);
    EXPECT_EQ(frame.toolPanel().tooltipAt(r.left + 1, r.top + 1), c.tip);
  }
  // Between the controls, and over a hidden panel's cells, there is nothing to name.
  EXPECT_EQ(frame.toolPanel().tooltipAt(1, 1), "");
  // Picker shows no option panels, so the same spot that would name line width 1 under another
  // tool yields an empty string.
  Choose(ToolId::Picker);
  const PixelRect hidden = CellOf(OptionPanel::LineWidth, 1);
  EXPECT_EQ(frame.toolPanel().tooltipAt(hidden.left + 1, hidden.top + 1), "");
}

}  // namespace
}  // namespace pict
