#include <gtest/gtest.h>

#include "document/scroll_view.h"
#include "unit/document/recording_environment.h"

namespace pict {
namespace {

constexpr int32_t kBar = 17;

class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.setWindowSize(500, 400, kBar);
    view.onSizeChanged();
  }
  void Open(int32_t w, int32_t h) {
    doc.replaceImage(Bitmap32(w, h, 0));
    view.resetScrollPosition();
    view.onRefreshViewMessage();
  }
  void Zoom(int32_t shift) {
    view.changeZoom(shift);
    view.onRefreshViewMessage();  // the posted refresh
  }
  testing::RecordingEnvironment env;
  ImageDocument doc{env};
  ScrollView view{doc, env};
};

TEST_F(ScrollViewTest, SmallImageNeedsNoScrollBars) {
  EXPECT_FALSE(view.horizontal.visible);
  EXPECT_FALSE(view.vertical.visible);
  EXPECT_EQ(view.host, (HostRect{0, 0, 501, 401}));
  EXPECT_EQ(env.status[0], "\t100 x 100 x 24 BPP");
}

TEST_F(ScrollViewTest, ZoomedImageGetsBothBarsAndScrollsToItsRightEdge) {
  Open(300, 200);
  Zoom(2);
  EXPECT_EQ(view.zoomedWidth, 1200);
  EXPECT_EQ(view.horizontal.maximum, 1201);
  EXPECT_EQ(view.vertical.maximum, 801);
  ASSERT_TRUE(view.horizontal.visible && view.vertical.visible);
  EXPECT_EQ(view.horizontal.page, 500 - kBar);  // narrowed by the vertical bar
  EXPECT_EQ(view.vertical.page, 400 - kBar);
  EXPECT_EQ(env.status[0], "\t300 x 200 x 24 BPP");

  view.onScrollRequest(ScrollBarKind::Horizontal, ScrollCode::Bottom, 0);
  EXPECT_EQ(view.horizontal.position, 1201 - (500 - kBar) + 1);
  EXPECT_EQ(view.host.x + view.host.width, view.clientWidth());
  // The shown area ends at the zoomed image's right edge.
  const ZoomRect area = view.visibleZoomedArea();
  EXPECT_EQ(area.x + area.width, 1200);
}

TEST_F(ScrollViewTest, ScrollRequestsFollowTheirTable) {
  Open(300, 200);
  Zoom(2);
  struct Step {
    ScrollCode code;
    int32_t thumb;
    int32_t expected;
  };
  const int32_t page = view.vertical.page;
  const Step steps[] = {{ScrollCode::LineDown, 0, 1},
                        {ScrollCode::PageDown, 0, 1 + page},
                        {ScrollCode::LineUp, 0, page},
                        {ScrollCode::PageUp, 0, 0},
                        {ScrollCode::LineUp, 0, 0},
                        {ScrollCode::ThumbTrack, 250, 250},
                        {ScrollCode::EndScroll, 0, 250},
                        {ScrollCode::Top, 0, 0},
                        {ScrollCode::ThumbPosition, 9999, view.vertical.maxPosition()}};
  for (const Step& s : steps) {
    view.onScrollRequest(ScrollBarKind::Vertical, s.code, s.thumb);
    EXPECT_EQ(view.vertical.position, s.expected) << static_cast<int>(s.code);
    EXPECT_EQ(view.host.y, -s.expected);
  }
}

TEST_F(ScrollViewTest, ZoomingKeepsTheSameImagePointAtTheTopLeft) {
  Open(1000, 800);
  Zoom(2);
  view.onScrollRequest(ScrollBarKind::Horizontal, ScrollCode::ThumbTrack, 148);
  view.onScrollRequest(ScrollBarKind::Vertical, ScrollCode::ThumbTrack, 5);
  Zoom(0);
  EXPECT_EQ(view.horizontal.position, 37);
  EXPECT_EQ(view.vertical.position, 1);  // odd positions lose their low bits
  Zoom(2);
  EXPECT_EQ(view.horizontal.position, 148);
  EXPECT_EQ(env.canvasWidth, 4000);
}

// Zoomed out, a scroll position keeps the block of image pixels at the top-left corner: coming
// back to 100 % shows the block's top-left pixel there.
TEST_F(ScrollViewTest, ZoomingOutKeepsTheTopLeftBlock) {
  view.setWindowSize(200, 150, kBar);  // small enough for the bars to reach at 12.5 %
  Open(4001, 3001);
  view.onScrollRequest(ScrollBarKind::Horizontal, ScrollCode::ThumbTrack, 1003);
  view.onScrollRequest(ScrollBarKind::Vertical, ScrollCode::ThumbTrack, 21);
  Zoom(-2);
  EXPECT_EQ(view.zoomedWidth, 1001);  // the last column is a block of its own
  EXPECT_EQ(view.zoomedHeight, 751);
  EXPECT_EQ(view.horizontal.position, 250);
  EXPECT_EQ(view.vertical.position, 5);
  EXPECT_EQ(env.status[0], "\t4001 x 3001 x 24 BPP");
  Zoom(1);
  EXPECT_EQ(view.horizontal.position, 2000);
  EXPECT_EQ(view.vertical.position, 40);
  Zoom(-3);
  EXPECT_EQ(view.horizontal.position, 125);
  EXPECT_EQ(view.vertical.position, 2);
  Zoom(0);
  EXPECT_EQ(view.horizontal.position, 1000);  // the low bits are lost, as zooming out loses them
  EXPECT_EQ(view.vertical.position, 16);
}

TEST_F(ScrollViewTest, ViewportFollowsTheScreenNotTheZoom) {
  Open(300, 200);
  Zoom(3);
  const ZoomRect area = view.visibleZoomedArea();
  EXPECT_EQ(area.width, view.clientWidth() - 1);  // the image starts one pixel into the host
  EXPECT_EQ(area.height, view.clientHeight() - 1);
  EXPECT_EQ(doc.zoomedView().viewport(), area);
}

}  // namespace
}  // namespace pict
