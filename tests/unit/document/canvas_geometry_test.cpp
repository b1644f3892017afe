#include <gtest/gtest.h>

#include <string>

#include "core/zoom_shift.h"
#include "document/canvas_geometry.h"
#include "document/scroll_view.h"
#include "unit/document/recording_environment.h"

namespace pict {
namespace {

constexpr int32_t kBar = 17;
// A 60 x 50 view with both bars leaves a 43 x 33 client area; the 1001 x 803 image needs both
// bars at every zoom, even at 12.5 % (126 x 101, its last column and row cut blocks).
constexpr int32_t kClientWidth = 60 - kBar, kClientHeight = 50 - kBar;
constexpr int32_t kImageWidth = 1001, kImageHeight = 803;

enum class Scroll { Origin, Middle, End };

class CanvasGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.setWindowSize(60, 50, kBar);
    doc.replaceImage(Bitmap32(kImageWidth, kImageHeight, 0));
    view.resetScrollPosition();
    view.onRefreshViewMessage();
  }
  void Show(int32_t shift, Scroll scroll) {
    view.changeZoom(shift);
    view.onRefreshViewMessage();  // the posted refresh
    for (ScrollBarKind bar : {ScrollBarKind::Horizontal, ScrollBarKind::Vertical}) {
      const ScrollCode code = scroll == Scroll::Origin ? ScrollCode::Top
                              : scroll == Scroll::End  ? ScrollCode::Bottom
                                                       : ScrollCode::ThumbTrack;
      view.onScrollRequest(bar, code, bar == ScrollBarKind::Horizontal ? 37 : 21);
    }
  }
  testing::RecordingEnvironment env;
  ImageDocument doc{env};
  ScrollView view{doc, env};
};

std::string Where(int32_t shift, Scroll scroll) {
  return "shift " + std::to_string(shift) + ", scroll " + std::to_string(static_cast<int>(scroll));
}

// At every zoom and scroll the client's top-left pixel shows canvas position "scroll position
// - 1" (the canvas lies one pixel into the host), a view position and its canvas position
// convert both ways, the image pixel found under a position is the one whose zoomed block
// holds it, and the viewport rendered is the part of the canvas the client area shows.
TEST_F(CanvasGeometryTest, ViewCanvasAndImageAgreeAtEveryZoomAndScroll) {
  for (int32_t shift = kMinZoomShift; shift <= kMaxZoomShift; ++shift) {
    for (Scroll scroll : {Scroll::Origin, Scroll::Middle, Scroll::End}) {
      Show(shift, scroll);
      SCOPED_TRACE(Where(shift, scroll));
      ASSERT_TRUE(view.horizontal.visible && view.vertical.visible);
      const CanvasGeometry g = view.geometry();
      EXPECT_EQ(g.clientArea(), (ViewRect{kViewBorder, kViewBorder, kClientWidth, kClientHeight}));
      const CanvasPoint corner = g.toCanvas({kViewBorder, kViewBorder});
      EXPECT_EQ(corner, (CanvasPoint{view.horizontal.position - 1, view.vertical.position - 1}));
      EXPECT_EQ(g.toCanvas(g.canvasOrigin()), (CanvasPoint{0, 0}));
      // The client shows the canvas from the corner on; at the origin and at the end the
      // host's one-pixel rim takes a column and a row of it.
      const BitmapInfoHeader zoomed = doc.zoomedInfo();
      const ZoomRect visible = scroll == Scroll::Origin ? ZoomRect{0, 0, 42, 32}
                               : scroll == Scroll::Middle
                                   ? ZoomRect{36, 20, 43, 33}
                                   : ZoomRect{zoomed.biWidth - 42, zoomed.biHeight - 32, 42, 32};
      EXPECT_EQ(g.visibleCanvasArea(), visible);
      EXPECT_EQ(doc.zoomedView().viewport(), visible);
      const int32_t block = ToZoomed(1, shift) > 0 ? ToZoomed(1, shift) : 1;
      for (int32_t x = 0; x < 60; x += 3) {
        const ViewPoint at{x, kViewBorder + 5};
        EXPECT_EQ(g.toView(g.toCanvas(at)), at);
        const PixelPoint pixel = g.toImage(g.toCanvas(at), PointerMapping::Drag);
        const ViewPoint first = g.imageToView(pixel);
        EXPECT_LE(first.x, at.x) << x;
        EXPECT_GT(first.x + block, at.x) << x;
        EXPECT_EQ(g.imageBlockToView(pixel, 1, 1), (ViewRect{first.x, first.y, block, block}));
      }
    }
  }
}

// The canvas's own edges and the client area's: scrolled to the end, the last canvas column and
// row sit just inside the client area and show the image's last pixel; past them lies the host's
// rim, and past that the scroll bar. At the origin the rim lies left of and above the canvas.
// Scrolled, the canvas runs on under the view's edge, which is not over the canvas.
TEST_F(CanvasGeometryTest, EdgesOfTheCanvasAndOfTheClientArea) {
  const int32_t lastX = kViewBorder + kClientWidth - 2, lastY = kViewBorder + kClientHeight - 2;
  struct Probe {
    Scroll scroll;
    ViewPoint at;
    bool inClient;
    bool overCanvas;
  };
  const Probe probes[] = {
      {Scroll::Origin, {3, 3}, true, true},             // canvas (0, 0)
      {Scroll::Origin, {2, 3}, true, false},            // the rim left of it
      {Scroll::Origin, {3, 2}, true, false},            // and above it
      {Scroll::Middle, {2, 2}, true, true},             // the canvas fills the client
      {Scroll::Middle, {1, 20}, false, false},          // the canvas under the left edge
      {Scroll::Middle, {20, 0}, false, false},          // and under the top edge
      {Scroll::End, {lastX, lastY}, true, true},        // the last column and row
      {Scroll::End, {lastX + 1, lastY}, true, false},   // the rim right of them
      {Scroll::End, {lastX, lastY + 1}, true, false},   // and below them
      {Scroll::End, {lastX + 2, lastY}, false, false},  // the vertical bar
      {Scroll::End, {lastX, lastY + 2}, false, false},  // the horizontal bar
  };
  for (int32_t shift = kMinZoomShift; shift <= kMaxZoomShift; ++shift) {
    for (const Probe& p : probes) {
      Show(shift, p.scroll);
      SCOPED_TRACE(Where(shift, p.scroll) + " at " + std::to_string(p.at.x) + "," +
                   std::to_string(p.at.y));
      const CanvasGeometry g = view.geometry();
      EXPECT_EQ(g.inClient(p.at), p.inClient);
      EXPECT_EQ(g.overCanvas(p.at), p.overCanvas);
    }
    Show(shift, Scroll::End);
    const CanvasGeometry g = view.geometry();
    const BitmapInfoHeader zoomed = doc.zoomedInfo();
    EXPECT_EQ(g.toCanvas({lastX, lastY}), (CanvasPoint{zoomed.biWidth - 1, zoomed.biHeight - 1}));
    // Zoomed out, the cut last block still shows the image's last whole block.
    const int32_t blockSide = shift < 0 ? ToImage(1, shift) : 1;
    EXPECT_EQ(g.toImage(g.toCanvas({lastX, lastY}), PointerMapping::Press),
              (PixelPoint{(kImageWidth - 1) / blockSide * blockSide,
                          (kImageHeight - 1) / blockSide * blockSide}));
  }
}

// Left of and above the canvas (a captured drag), positions round towards minus infinity; a
// press reads them as unsigned 16-bit halves, far right of and below the image.
TEST_F(CanvasGeometryTest, NegativeCanvasPositionsAtEveryZoom) {
  struct Row {
    int32_t shift;
    PixelPoint drag;   // canvas (-1, -17)
    PixelPoint press;  // canvas (-1, -17) as 65535, 65519
  };
  const Row rows[] = {
      {-3, {-8, -136}, {524280, 524152}}, {-2, {-4, -68}, {262140, 262076}},
      {-1, {-2, -34}, {131070, 131038}},  {0, {-1, -17}, {65535, 65519}},
      {1, {-1, -9}, {32767, 32759}},      {2, {-1, -5}, {16383, 16379}},
      {3, {-1, -3}, {8191, 8189}},
  };
  for (const Row& r : rows) {
    Show(r.shift, Scroll::Origin);
    SCOPED_TRACE(r.shift);
    const CanvasGeometry g = view.geometry();
    const CanvasPoint at = g.toCanvas({kViewBorder, kViewBorder - 16});
    ASSERT_EQ(at, (CanvasPoint{-1, -17}));
    EXPECT_EQ(g.toImage(at, PointerMapping::Drag), r.drag);
    EXPECT_EQ(g.toImage(at, PointerMapping::Press), r.press);
    EXPECT_EQ(CanvasToImage(at, r.shift, PointerMapping::Drag), r.drag);
  }
}

// A block of image pixels, as the selection shows, starts at its corner's first zoomed pixel and
// is as large as its own sides zoomed, however its corner falls on the zoomed-out blocks.
TEST_F(CanvasGeometryTest, ImageBlocksKeepTheirZoomedSizeWhereverTheyLie) {
  struct Row {
    int32_t shift;
    PixelPoint corner;
    ViewRect expected;  // scrolled to the origin: the canvas starts at view (3, 3)
  };
  const Row rows[] = {
      {-2, {3, 5}, {3, 4, 2, 3}}, {-2, {4, 4}, {4, 4, 2, 3}},    {-3, {-9, 0}, {1, 3, 1, 2}},
      {0, {3, 5}, {6, 8, 5, 9}},  {3, {3, 5}, {27, 43, 40, 72}}, {3, {-1, -1}, {-5, -5, 40, 72}},
  };
  for (const Row& r : rows) {
    Show(r.shift, Scroll::Origin);
    SCOPED_TRACE(r.shift);
    EXPECT_EQ(view.geometry().imageBlockToView(r.corner, 5, 9), r.expected);
  }
}

}  // namespace
}  // namespace pict
