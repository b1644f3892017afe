// The arithmetic of the keyboard and the wheel: zoom steps, the scroll position that keeps the
// pixel under the pointer, and the scroll each key or wheel turn asks for.

#include <gtest/gtest.h>

#include <algorithm>

#include "document/view_navigation.h"
#include "unit/document/recording_environment.h"

namespace pict {
namespace {

TEST(ZoomSteps, StepThroughTheSevenZoomsAndStopAtTheEnds) {
  struct Case {
    int32_t shift;
    int steps;
    int32_t expected;
  };
  const Case cases[] = {{0, 1, 1},  {1, 1, 2},  {2, 1, 3},   {3, 1, 3},   {3, -1, 2},
                        {0, -1, -1}, {-3, -1, -3}, {1, 5, 3}, {2, -7, -3}, {2, 0, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(NextZoomShift(c.shift, c.steps), c.expected) << c.shift << " " << c.steps;
}

// The image pixel under a pointer: the canvas lies one pixel into the host, which the view
// shows from the scroll position.
int32_t PixelUnder(int32_t position, int32_t pointer, int32_t shift) {
  return ToImage(pointer + position - 1, shift);
}

TEST(ZoomAnchor, ThePixelUnderThePointerStaysThereForEveryZoomChange) {
  for (int32_t from = kMinZoomShift; from <= kMaxZoomShift; ++from) {
    for (int32_t to = kMinZoomShift; to <= kMaxZoomShift; ++to) {
      for (int32_t position : {0, 1, 7, 333, 4000}) {
        for (int32_t pointer : {0, 1, 2, 9, 250, 611}) {
          const int32_t anchored = AnchoredScrollPosition(position, pointer, from, to);
          // Zoomed out, the view shows the top-left pixel of the block the pixel lies in.
          const int32_t kept = ToImage(ToZoomed(PixelUnder(position, pointer, from), to), to);
          EXPECT_EQ(PixelUnder(anchored, pointer, to), kept)
              << from << "->" << to << " at " << pointer << " scrolled " << position;
        }
      }
    }
  }
  // Zooming in at the pointer puts the pixel's first zoomed column under it.
  EXPECT_EQ(AnchoredScrollPosition(0, 101, 0, 1), 100);
  EXPECT_EQ(AnchoredScrollPosition(300, 101, 1, 0), 100);
  EXPECT_EQ(AnchoredScrollPosition(100, 301, 1, 0), -100);  // the bar clamps it to 0
}

class ViewKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.replaceImage(Bitmap32(300, 200, 0));
    view.setWindowSize(500, 400, 17);
    doc.setZoomShift(2);  // 1200 x 800 zoomed
    view.onSizeChanged();
    view.onRefreshViewMessage();
    view.onScrollRequest(ScrollBarKind::Horizontal, ScrollCode::ThumbPosition, 300);
    view.onScrollRequest(ScrollBarKind::Vertical, ScrollCode::ThumbPosition, 200);
  }
  void Apply(const ScrollRequest& r) { view.onScrollRequest(r.bar, r.code, r.thumbPosition); }
  testing::RecordingEnvironment env;
  ImageDocument doc{env};
  ScrollView view{doc, env};
};

TEST_F(ViewKeys, EachKeyScrollsItsWay) {
  const int32_t page = view.vertical.page;
  const int32_t bottom = view.vertical.maxPosition();
  struct Case {
    ViewKey key;
    int32_t x, y;
  };
  const Case cases[] = {
      {ViewKey::Left, 300 - kScrollStep, 200},
      {ViewKey::Right, 300 + kScrollStep, 200},
      {ViewKey::Up, 300, 200 - kScrollStep},
      {ViewKey::Down, 300, 200 + kScrollStep},
      {ViewKey::PageUp, 300, std::max(200 - page, 0)},
      {ViewKey::PageDown, 300, std::min(200 + page, bottom)},
      {ViewKey::Home, 300, 0},
      {ViewKey::End, 300, bottom},
  };
  for (const Case& c : cases) {
    SetUp();
    Apply(ScrollRequestForKey(c.key, view));
    EXPECT_EQ(view.horizontal.position, c.x) << static_cast<int>(c.key);
    EXPECT_EQ(view.vertical.position, c.y) << static_cast<int>(c.key);
  }
}

TEST_F(ViewKeys, TheWheelScrollsDownOrSidewaysAndNotAHiddenBar) {
  Apply(*ScrollRequestForWheel(0, -1, false, view));  // towards the user: down
  EXPECT_EQ(view.vertical.position, 200 + kScrollStep);
  Apply(*ScrollRequestForWheel(0, 2, true, view));  // Shift turns it sideways
  EXPECT_EQ(view.horizontal.position, 300 - 2 * kScrollStep);
  Apply(*ScrollRequestForWheel(-1, 0, false, view));  // a tilted wheel
  EXPECT_EQ(view.horizontal.position, 300 - kScrollStep);
  EXPECT_FALSE(ScrollRequestForWheel(0, 0, false, view));

  doc.setZoomShift(0);  // 300 x 200 fits: no bars to scroll
  view.onRefreshViewMessage();
  EXPECT_FALSE(ScrollRequestForWheel(0, 1, false, view));
}

}  // namespace
}  // namespace pict
