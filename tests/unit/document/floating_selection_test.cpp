#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/alpha.h"
#include "core/zoom_shift.h"
#include "document/image_document.h"
#include "raster/nearest_scale.h"
#include "raster/polygon.h"
#include "support/full_render_check.h"
#include "unit/document/recording_environment.h"

namespace pict {
namespace {

constexpr PixelWord kBackground = 0x00FFFFFF;

Bitmap32 Noise(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  Bitmap32 b(w, h);
  // Never the background colour, so a transparent paste shows every pixel.
  for (auto& p : b.pixels) p = rng() & 0x00FFFFFE;
  return b;
}

// What the view shows is what it will show once the selection is pasted back.
void ExpectLooksAsFinished(const ImageDocument& doc, const SelectionLook& look) {
  Bitmap32 pasted = doc.surface();
  PasteDisplayInto(doc.selection(), pasted, look);
  const ZoomRect area = doc.zoomedView().viewport();
  ZoomedView finished;
  finished.setViewport(area);
  finished.render(pasted, doc.zoomShift());
  for (int32_t y = area.y; y < area.y + area.height; ++y)
    for (int32_t x = area.x; x < area.x + area.width; ++x)
      ASSERT_EQ(doc.zoomedView().pixelAt(x, y), finished.pixelAt(x, y))
          << "zoom shift " << doc.zoomShift() << " at " << x << "," << y;
}

struct SelectionFixture : ::testing::Test {
  testing::RecordingEnvironment env;
  ImageDocument doc{env};
  Bitmap32 original;

  void SetUp() override {
    Bitmap32 picture = Noise(40, 30, 7);
    picture.at(2, 3) = kBackground;
    picture.at(1, 1) = kBackground;
    doc.replaceImage(std::move(picture));
    doc.setViewport({0, 0, 40, 30});
    doc.refreshDisplay();
    original = doc.committed();
  }
  // Drags the selection by (dx, dy) image pixels at 100 %.
  void Drag(int32_t dx, int32_t dy) {
    const FloatingSelection& s = doc.selection();
    doc.beginSelectionDrag(s.x, s.y);
    doc.dragSelectionTo(s.x + dx, s.y + dy);
    doc.endSelectionDrag();
  }
  int undoCount() const { return doc.history().undoCount(); }
};

TEST_F(SelectionFixture, FinishingPastesBackOnlyWhatMoved) {
  struct Case {
    const char* what;
    int32_t dx, dy;
    bool transparent;
    int steps;
  };
  const Case cases[] = {
      {"unmoved", 0, 0, false, 0},
      {"moved by 5", 5, 0, false, 1},
      {"dragged past the right edge", 35, 2, false, 1},
      {"moved, transparent", 3, 4, true, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    env.look = {c.transparent, kBackground};
    const int before = undoCount();
    doc.liftSelection({2, 3, 12, 13}, LiftSource::Image);
    // Its top-left pixel has the background colour: in transparent mode the image shows.
    const Bitmap32 lifted = doc.selection().pixels;
    Drag(c.dx, c.dy);
    doc.finishSelection(true);
    EXPECT_EQ(undoCount() - before, c.steps) << c.what;
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = 0; x < 40; ++x) {
        const int32_t sx = x - 2 - c.dx, sy = y - 3 - c.dy;
        PixelWord expected = original.at(x, y);
        if (c.steps && sx >= 0 && sy >= 0 && sx < 10 && sy < 10 &&
            !(c.transparent && sx == 0 && sy == 0))
          expected = lifted.at(sx, sy);
        ASSERT_EQ(doc.committed().at(x, y), expected) << c.what << " at " << x << "," << y;
      }
    EXPECT_EQ(doc.surface(), doc.committed()) << c.what;
    testing::ExpectShowsAFullRender(doc);
  }
}

TEST_F(SelectionFixture, ClearFillsTheHoleOnlyWhileTheSelectionStandsWhereItWasTaken) {
  struct Case {
    const char* what;
    bool dragged;
    bool zoomed;
  };
  for (const Case& c : {Case{"unmoved", false, false}, Case{"dragged", true, false},
                        Case{"after a zoom change", false, true}}) {
    SetUp();
    const int before = undoCount();
    doc.liftSelection({4, 5, 14, 10}, LiftSource::Image);
    if (c.dragged) Drag(6, 6);
    if (c.zoomed) doc.setZoomShift(1);
    doc.clearSelection();
    const bool filled = !c.dragged && !c.zoomed;
    EXPECT_EQ(undoCount() - before, filled ? 1 : 0) << c.what;
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = 0; x < 40; ++x) {
        const bool hole = filled && x >= 4 && x < 14 && y >= 5 && y < 10;
        ASSERT_EQ(doc.committed().at(x, y), hole ? kBackground : original.at(x, y))
            << c.what << " at " << x << "," << y;
      }
    EXPECT_FALSE(doc.hasSelection());
  }
}

TEST_F(SelectionFixture, ClearOfAnUnmovedFreeFormSelectionFillsExactlyThePolygon) {
  const std::vector<PixelPoint> outline{{5, 5}, {30, 8}, {12, 25}, {20, 12}, {5, 5}};
  doc.liftSelection({5, 5, 31, 26}, LiftSource::FreeForm, outline);
  // Outside the outline the selection holds the background colour.
  EXPECT_EQ(doc.selection().pixels.at(25, 19), kBackground);
  EXPECT_EQ(doc.selection().pixels.at(0, 0), original.at(5, 5));
  doc.clearSelection();
  Bitmap32 mask(40, 30, 0);
  DrawPolygonAlternate(mask, outline, 1, 1);
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 40; ++x)
      ASSERT_EQ(doc.committed().at(x, y), mask.at(x, y) ? kBackground : original.at(x, y))
          << x << "," << y;
  EXPECT_EQ(doc.surface(), doc.committed());
}

TEST_F(SelectionFixture, DragKeepsOneZoomedPixelOverTheImage) {
  // A 10 x 10 selection at (2, 3) grabbed at its top-left; the image is 40 x 30.
  struct Case {
    uint32_t shift;
    int32_t toX, toY;  // pointer, zoomed canvas pixels
    int32_t x, y;
  };
  const Case cases[] = {
      {0, 100, 100, 39, 29},    // right and bottom: the first column and row stay on
      {0, -100, -100, -9, -9},  // left and top: the last column and row stay on
      {2, -1000, 7, -9, 1},     // zoomed: -39 divides to -9, truncated toward zero
      {2, 9, -3, 2, 0},         // 9 / 4 = 2 and -3 / 4 = 0
      {3, 1000, 1000, 39, 29},  // the clamp works in zoomed pixels: 319 / 8 = 39
  };
  for (const Case& c : cases) {
    SetUp();
    doc.setZoomShift(c.shift);
    doc.liftSelection({2, 3, 12, 13}, LiftSource::Image);
    doc.beginSelectionDrag(2 << c.shift, 3 << c.shift);
    doc.dragSelectionTo(c.toX, c.toY);
    EXPECT_EQ(doc.selection().x, c.x) << c.shift << " " << c.toX;
    EXPECT_EQ(doc.selection().y, c.y) << c.shift << " " << c.toY;
    EXPECT_EQ(env.status[1], std::to_string(c.x) + "," + std::to_string(c.y));
    doc.finishSelection(true);
  }
}

TEST_F(SelectionFixture, TheViewShowsTheSelectionOverTheImageAndTheSurfaceStaysTheImage) {
  for (const bool transparent : {false, true}) {
    SetUp();
    env.look = {transparent, kBackground};
    doc.liftSelection({0, 0, 6, 6}, LiftSource::Image);
    const Bitmap32 lifted = doc.selection().pixels;
    Drag(20, 10);
    EXPECT_EQ(doc.surface(), original);
    const ZoomedView& view = doc.zoomedView();
    EXPECT_EQ(view.pixelAt(20, 10), lifted.at(0, 0));
    EXPECT_EQ(view.pixelAt(21, 11), transparent ? original.at(21, 11) : lifted.at(1, 1));
    EXPECT_EQ(view.pixelAt(0, 0), original.at(0, 0));  // the strip it left shows the image
    EXPECT_EQ(view.pixelAt(26, 10), original.at(26, 10));
  }
}

TEST_F(SelectionFixture, AtZoomEverySelectionPixelIsABlockOfTheZoomedView) {
  doc.setZoomShift(2);
  doc.setViewport({0, 0, 160, 120});
  doc.liftSelection({1, 1, 5, 4}, LiftSource::Image);
  const Bitmap32 lifted = doc.selection().pixels;
  doc.beginSelectionDrag(4, 4);
  doc.dragSelectionTo(4 + 41, 4 + 23);  // 10 image pixels right, 5 down (23 / 4 truncated)
  ASSERT_EQ(std::make_pair(doc.selection().x, doc.selection().y), std::make_pair(11, 6));
  for (int32_t zy = 24; zy < 36; ++zy)
    for (int32_t zx = 44; zx < 60; ++zx)
      ASSERT_EQ(doc.zoomedView().pixelAt(zx, zy), lifted.at(zx / 4 - 11, zy / 4 - 6)) << zx;
  EXPECT_EQ(doc.zoomedView().pixelAt(4, 4), original.at(1, 1));  // uncovered again
}

// Zoomed out, the floating selection looks as the image will once it is pasted back: each
// block averaged, the selection's pixels and the image's mixed where it covers part of one.
TEST_F(SelectionFixture, ZoomedOutTheSelectionLooksAsItWillWhenFinished) {
  struct Case {
    int32_t shift;
    PixelRect lifted;
    int32_t dx, dy;  // image pixels
    bool transparent;
  };
  const Case cases[] = {
      {-1, {3, 5, 14, 12}, 0, 0, false},     // unmoved, blocks cut by its edges
      {-2, {3, 5, 14, 12}, 7, 9, false},     // moved, and cut by the picture's bottom
      {-3, {0, 0, 17, 9}, 26, 1, false},     // hanging over the right edge
      {-2, {8, 8, 16, 12}, -11, -10, true},  // over the top-left corner, transparent
      {-3, {5, 3, 30, 27}, 2, 3, true},
      {-1, {10, 20, 690, 480}, 3, -5, true},  // large enough to be shared among threads
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.lifted.right > 40) {
      doc.replaceImage(Noise(700, 500, 9));
      original = doc.committed();
    }
    env.look.transparent = c.transparent;
    doc.setZoomShift(c.shift);
    doc.setViewport(
        {0, 0, ZoomedExtent(doc.width(), c.shift), ZoomedExtent(doc.height(), c.shift)});
    doc.refreshDisplay();
    if (c.dx == 0 && c.dy == 0) {
      doc.liftSelection(c.lifted, LiftSource::Image);
    } else {
      // Pasted: the lifted pixels, a few of them in the background colour.
      Bitmap32 pasted(c.lifted.width(), c.lifted.height());
      for (int32_t y = 0; y < pasted.height; ++y)
        for (int32_t x = 0; x < pasted.width; ++x)
          pasted.at(x, y) =
              x % 3 == y % 2 ? kBackground : original.at(c.lifted.left + x, c.lifted.top + y);
      doc.showSelection(std::move(pasted), {c.lifted.left + c.dx, c.lifted.top + c.dy});
    }
    ExpectLooksAsFinished(doc, env.look);
    doc.finishSelection(true);
    testing::ExpectShowsAFullRender(doc);
  }
}

// Opaque mode replaces the pixels, alpha included; transparent mode composes the selection over
// the image and skips the background colour. While it is dragged, at every zoom, the view shows
// what finishing pastes back.
TEST_F(SelectionFixture, PastingBackKeepsOrComposesAlphaByMode) {
  const PixelWord halfRed = MakePixelWithAlpha(255, 0, 0, 128);
  const PixelWord grey = 0x00404040;
  // Lands on grey, grey, grey and a pixel with no alpha.
  const std::vector<uint32_t> lifted{halfRed, kBackground, 0x000000FF, halfRed};
  struct Case {
    bool transparent;
    int32_t shift;
    std::vector<uint32_t> pasted;
  };
  // Half red over grey: red (255 * 128 + 64 * 127) / 255 = 160, the others 64 * 127 / 255 = 32.
  const std::vector<uint32_t> composed{0x00A02020, grey, 0x000000FF, halfRed};
  const Case cases[] = {
      {false, 0, lifted},  {false, -1, lifted},  {true, 0, composed},
      {true, 2, composed}, {true, -1, composed},
  };
  for (const Case& c : cases) {
    SetUp();
    Bitmap32 image(40, 30, grey);
    image.at(13, 10) = kTransparentPixel;
    doc.replaceImage(std::move(image));
    env.look = {c.transparent, kBackground};
    doc.setZoomShift(c.shift);
    doc.setViewport(
        {0, 0, ZoomedExtent(doc.width(), c.shift), ZoomedExtent(doc.height(), c.shift)});
    doc.refreshDisplay();
    Bitmap32 selection(4, 1);
    for (int32_t x = 0; x < 4; ++x) selection.at(x, 0) = lifted[size_t(x)];
    doc.showSelection(std::move(selection), {2, 2});
    doc.beginSelectionDrag(ToZoomed(2, c.shift), ToZoomed(2, c.shift));
    doc.dragSelectionTo(ToZoomed(10, c.shift), ToZoomed(10, c.shift));
    ExpectLooksAsFinished(doc, env.look);
    doc.endSelectionDrag();
    doc.finishSelection(true);
    for (int32_t x = 0; x < 4; ++x)
      EXPECT_EQ(doc.committed().at(10 + x, 10), c.pasted[size_t(x)])
          << (c.transparent ? "transparent" : "opaque") << " at shift " << c.shift << ", pixel "
          << x;
  }
}

// Rows long enough for the view's eight-at-a-time composite, with every alpha, over an opaque
// image and over one with transparency: the view shows the very bytes finishing pastes back.
TEST_F(SelectionFixture, ATransparentDragOfRandomAlphaLooksAsFinished) {
  std::mt19937 rng(5);
  for (const bool imageHasAlpha : {false, true}) {
    SetUp();
    Bitmap32 image = Noise(40, 30, 3);
    if (imageHasAlpha)
      for (auto& p : image.pixels) p |= (rng() & 1) ? (rng() & 0xFF000000u) : 0;
    doc.replaceImage(std::move(image));
    doc.refreshDisplay();
    env.look = {true, kBackground};
    Bitmap32 selection(37, 5);
    for (auto& p : selection.pixels) p = rng() % 7 == 0 ? kBackground : rng();
    doc.showSelection(std::move(selection), {0, 0});
    doc.beginSelectionDrag(0, 0);
    doc.dragSelectionTo(2, 3);
    ExpectLooksAsFinished(doc, env.look);
    doc.endSelectionDrag();
  }
}

TEST_F(SelectionFixture, ZoomedOutADragStepIsAWholeBlock) {
  doc.setZoomShift(-2);            // 25 %: one zoomed pixel shows 4 x 4 image pixels
  doc.setViewport({0, 0, 10, 8});  // the whole zoomed image
  doc.refreshDisplay();
  doc.liftSelection({8, 8, 16, 12}, LiftSource::Image);
  const Bitmap32 lifted = doc.selection().pixels;
  doc.beginSelectionDrag(2, 2);
  doc.dragSelectionTo(2 + 3, 2 + 1);
  ASSERT_EQ(std::make_pair(doc.selection().x, doc.selection().y), std::make_pair(20, 12));
  ExpectLooksAsFinished(doc, env.look);
  // Dragged far left, one zoomed pixel of it stays over the image.
  doc.dragSelectionTo(-100, 2);
  EXPECT_EQ(doc.selection().x, -4);
  doc.endSelectionDrag();
}

TEST_F(SelectionFixture, CropAndAttributesGiveTheImageANewSizeInOneStep) {
  doc.liftSelection({30, 20, 40, 30}, LiftSource::Image);
  Drag(5, 5);  // partly outside the image: crop keeps every pixel
  const Bitmap32 lifted = doc.selection().pixels;
  const int before = undoCount();
  doc.cropToSelection();
  EXPECT_EQ(doc.committed(), lifted);
  EXPECT_EQ(undoCount() - before, 1);
  EXPECT_FALSE(doc.hasSelection());

  doc.replaceImage(Noise(100, 100, 3));
  const Bitmap32 old = doc.committed();
  doc.resizeCanvas(150, 80, true);
  ASSERT_EQ(doc.width(), 150);
  ASSERT_EQ(doc.height(), 80);
  for (int32_t y = 0; y < 80; ++y)
    for (int32_t x = 0; x < 150; ++x)
      ASSERT_EQ(doc.committed().at(x, y), x < 100 ? old.at(x, y) : kBackground) << x << "," << y;
  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(doc.committed(), old);
}

TEST_F(SelectionFixture, AHandleDragPreviewsEveryStepFromThePixelsItBeganWith) {
  for (const bool transparent : {false, true}) {
    SetUp();
    env.look = {transparent, kBackground};
    doc.liftSelection({10, 8, 22, 18}, LiftSource::Image);  // 12 x 10
    const Bitmap32 lifted = doc.selection().pixels;
    doc.beginSelectionResize(SelectionPart::BottomRight, 22, 18);
    // Down to 2 x 2, then up again: the second step is scaled from the lifted pixels, never
    // from the first step's.
    EXPECT_TRUE(doc.resizeSelectionTo(12, 10, false));
    EXPECT_TRUE(doc.resizeSelectionTo(27, 21, false));
    Bitmap32 expected(17, 13);
    ScaleNearest(lifted, expected);
    EXPECT_EQ(doc.selection().pixels, expected);
    EXPECT_EQ(doc.selection().rect(), (PixelRect{10, 8, 27, 21}));
    EXPECT_EQ(env.status[2], "17 x 13");
    ExpectLooksAsFinished(doc, env.look);
    // Abandoned, it is the lifted selection again, in its place and at its size.
    doc.cancelSelectionDrag();
    EXPECT_FALSE(doc.selection().dragging);
    EXPECT_EQ(doc.selection().pixels, lifted);
    EXPECT_EQ(doc.selection().rect(), (PixelRect{10, 8, 22, 18}));
    EXPECT_EQ(env.status[2], "12 x 10");
    ExpectLooksAsFinished(doc, env.look);
    const int before = undoCount();
    doc.finishSelection(true);
    EXPECT_EQ(undoCount(), before);
    EXPECT_EQ(doc.committed(), original);
  }
}

TEST_F(SelectionFixture, EscapeDuringAMovePutsTheSelectionBack) {
  doc.liftSelection({10, 8, 22, 18}, LiftSource::Image);
  doc.beginSelectionDrag(12, 9);
  doc.dragSelectionTo(20, 19);
  ASSERT_EQ(doc.selection().x, 18);
  doc.cancelSelectionDrag();
  EXPECT_FALSE(doc.selection().dragging);
  EXPECT_EQ(doc.selection().rect(), (PixelRect{10, 8, 22, 18}));
  ExpectLooksAsFinished(doc, env.look);
}

TEST_F(SelectionFixture, NudgingKeepsAPixelOverTheImage) {
  doc.liftSelection({10, 8, 22, 18}, LiftSource::Image);  // 12 x 10 in a 40 x 30 image
  struct Case {
    int32_t dx, dy;
    PixelPoint at;
  };
  const Case cases[] = {
      {1, 0, {11, 8}},
      {0, -10, {11, -2}},
      {-1000, 0, {-11, -2}},
      {1000, 1000, {39, 29}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(doc.nudgeSelection(c.dx, c.dy));
    EXPECT_EQ(doc.selection().x, c.at.x) << c.dx << "," << c.dy;
    EXPECT_EQ(doc.selection().y, c.at.y) << c.dx << "," << c.dy;
    EXPECT_EQ(env.status[1], std::to_string(c.at.x) + "," + std::to_string(c.at.y));
  }
  EXPECT_FALSE(doc.nudgeSelection(1, 1));  // already at the clamp
  EXPECT_FALSE(doc.selection().fillHoleOnClear);
  ExpectLooksAsFinished(doc, env.look);
}

TEST_F(SelectionFixture, ATextBoxGrowsDownwardWithinThePicture) {
  doc.liftSelection({5, 10, 25, 16}, LiftSource::Image);
  EXPECT_FALSE(doc.growTextBox(12));  // only a text box grows
  doc.finishSelection(true);
  doc.liftSelection({5, 10, 25, 16}, LiftSource::TextBox);
  EXPECT_TRUE(doc.growTextBox(12));
  EXPECT_EQ(doc.selection().rect(), (PixelRect{5, 10, 25, 22}));
  EXPECT_TRUE(doc.growTextBox(100));
  EXPECT_EQ(doc.selection().rect(), (PixelRect{5, 10, 25, 30}));  // the picture's bottom
  EXPECT_FALSE(doc.growTextBox(100));
  EXPECT_FALSE(doc.growTextBox(5));  // it never shrinks
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 20; ++x)
      ASSERT_EQ(doc.selection().pixels.at(x, y), kBackground) << x << "," << y;
  EXPECT_EQ(env.status[2], "20 x 20");
  ExpectLooksAsFinished(doc, env.look);
}

}  // namespace
}  // namespace pict
