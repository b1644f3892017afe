#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/command_line.h"
#include "app/frame_layout.h"

namespace pict {
namespace {

TEST(ParseCommandLine, TakesTheFirstArgumentAfterTheQuotedProgramPath) {
  struct Case {
    const char* line;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {R"("C:\Pictorine\pictorine.exe" "C:\My Pictures\a.bmp")", R"(C:\My Pictures\a.bmp)"},
      {R"("C:\p.exe" C:\a.gif)", R"(C:\a.gif)"},
      {R"("C:\p.exe" C:\my file.bmp  )", "C:\\my file.bmp  "},  // blanks inside and after
      {R"("C:\p.exe")", std::nullopt},
      {"\"C:\\p.exe\" \t  ", std::nullopt},
      {R"("C:\p.exe" "")", std::nullopt},  // an empty pair of quotes names nothing
      {R"("C:\p.exe" "C:\a b.bmp)", "C:\\a b.bmp"},  // the end of the line ends the name
      {R"(p.exe a.bmp)", "a.bmp"},  // no quoted path: the path ends at the first blank
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.line), c.name) << c.line;
}

TEST(AppState, DashRowCoversTheWorkAreaInBlocksOfEight) {
  for (auto [width, blocks] : {std::pair{800, 100}, std::pair{801, 101}}) {
    ScreenMetrics m;
    m.workArea.width = width;
    AppState s(m);
    ASSERT_EQ(s.dashRow.size(), static_cast<size_t>(blocks) * 8);
    EXPECT_EQ(s.dashRow[0], 0x00FFFFFFu);
    EXPECT_EQ(s.dashRow[3], 0x00FFFFFFu);
    EXPECT_EQ(s.dashRow[4], 0u);
    EXPECT_EQ(s.dashRow[8], 0x00FFFFFFu);
  }
}

TEST(AppState, DefaultColoursAreColorRefs) {
  AppState s{ScreenMetrics{}};
  EXPECT_EQ(s.paletteColors[2], 0x000080u);  // dark red: red in the low byte
  EXPECT_EQ(PixelFromColorRef(s.paletteColors[15]), MakePixel(255, 128, 64));
  EXPECT_EQ(s.paletteColors[kPaletteBackground], 0xFFFFFFu);
  EXPECT_EQ(s.paletteColors[kPaletteForeground], 0u);
}

TEST(FrameLayout, PlacesPaletteToolPanelAndView) {
  const FrameLayout l = ComputeFrameLayout(800, 600, 20);
  EXPECT_EQ(l.paletteBar, (ChildRect{0, 530, 800, 50}));
  EXPECT_EQ(l.toolPanel, (ChildRect{0, 0, 60, 530}));
  EXPECT_EQ(l.view, (ChildRect{60, 0, 740, 530}));
  EXPECT_EQ(l.statusBar, (ChildRect{0, 580, 800, 20}));
}

}  // namespace
}  // namespace pict
