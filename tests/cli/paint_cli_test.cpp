// The batch tool's painting operations: each one against the same drawing made by the raster
// primitives, the settings that carry over to later operations, and the refusals.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "cli/cli_commands.h"
#include "cli/cli_settings.h"
#include "cli/image_operation.h"
#include "core/alpha.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/load_picture.h"
#include "raster/bezier.h"
#include "raster/brush.h"
#include "raster/eraser_stroke.h"
#include "raster/fill_rect.h"
#include "raster/flood_fill.h"
#include "raster/polygon.h"
#include "raster/shapes.h"
#include "raster/thick_line.h"

namespace pict::cli {
namespace {

namespace fs = std::filesystem;

// Opaque white. Pixel words here hold RRGGBB in the low 24 bits, and a zero top byte means fully
// opaque: "12ab34ff" parses to 0x0012AB34 in the colour test below.
constexpr PixelWord kWhite = 0x00FFFFFF;

// Gives each test a directory of its own with a 40 x 30 in.bmp. Run() converts that file to
// out.bmp, Output() loads the result, and `original` holds the same pixels in memory as the
// starting point for expected drawings.
class PaintCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate processes
    // out of each other's files.
    dir = fs::temp_directory_path() /
          ("pict-paint-" + std::to_string(::getpid()) + "-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A killed run can leave a directory of the same name; an old out.bmp in it would upset the
    // checks that nothing was written.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Bitmap32 picture(40, 30, kWhite);
    // Runs from (5, 0) to (34, 29), so it stays inside the 40 columns. The pick and colour eraser
    // cases rely on its colour, and pick=6,1 on its pixel at i = 1.
    for (int32_t i = 0; i < 30; ++i) picture.at(i + 5, i) = 0x00000080;  // a diagonal
    input = (dir / "in.bmp").string();
    // A fatal failure in SetUp makes the test framework skip the test body, so no case runs
    // without its input.
    ASSERT_TRUE(WriteFileAtomically(input, EncodeBmp(picture, 32)->bytes).ok());
    original = picture;
  }
  void TearDown() override { fs::remove_all(dir); }
  // Returns the tool's exit status. The messages are left in `err`, which is emptied first so that
  // it holds those of the latest run only; standard output is dropped.
  int Run(std::vector<std::string> args) {
    err.str("");
    std::ostringstream out;
    // The fixed words go in front and the case's own arguments keep their order, which matters
    // because a setting affects only the operations after it.
    args.insert(args.begin(), {"convert", input, (dir / "out.bmp").string(), "--format", "bmp32"});
    return RunCli(args, out, err);
  }
  // Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
  // returns a bitmap.
  Bitmap32 Output() {
    auto bytes = ReadWholeFile((dir / "out.bmp").string());
    EXPECT_TRUE(bytes.ok());
    return LoadPicture(bytes.value(), kWhite).value().pixels;
  }

  fs::path dir;
  std::string input;
  Bitmap32 original;
  std::ostringstream err;
};

TEST_F(PaintCliTest, OperationsPaintWhatThePrimitivesDraw) {
  // `args` follow the fixed convert words; `expected` paints the same drawing straight onto a copy
  // of the original picture.
  struct Case {
    std::vector<std::string> args;
    std::function<void(Bitmap32&)> expected;
  };
  const Case cases[] = {
      {{"--op", "line=2,3,60,25"},
       [](Bitmap32& b) {
         // No setting is given, so this also fixes the defaults: black foreground and line width
         // 1. The end at x = 60 lies beyond the last column, 39.
         DrawThickLine(b, {2, 3}, {60, 25}, 0, 1);
       }},
      {{"--foreground", "FF0000", "--line-width", "3", "--op", "line=10,10,10,10"},
       [](Bitmap32& b) { FillRectClipped(b, 9, 9, 12, 12, 0x00FF0000); }},
      {{"--background", "00FF00", "--button", "right", "--fill-style", "other", "--op",
        "rectangle=30,20,-3,2"},
       [](Bitmap32& b) {
         // The corners may come in any order, and the box's right and bottom are exclusive: x from
         // -3 to 30 and y from 2 to 20 give {-3, 2, 31, 21}. The right button swaps the colours,
         // so the outline takes the green background and the "other" fill takes the black
         // foreground.
         DrawRectangle(b, {-3, 2, 31, 21}, {0x0000FF00, 1, 0x00000000});
       }},
      {{"--line-width", "2", "--fill-style", "same", "--op", "ellipse=10,10,5,20"},
       [](Bitmap32& b) {
         // The same ordering of corners gives x 5 to 10 and y 10 to 20, hence {5, 10, 11, 21}.
         // Fill style "same" fills with the outline's colour.
         DrawEllipse(b, {5, 10, 11, 21}, {0, 2, 0});
       }},
      {{"--op", "curve=1,1,38,1,20,28,30,28"},
       [](Bitmap32& b) {
         // The operation names both ends first and then the two control points, while the
         // primitive takes them in path order. So 38,1, given second, comes last here.
         DrawBezier(b, {PixelPoint{1, 1}, {20, 28}, {30, 28}, {38, 1}}, 0, 1);
       }},
      {{"--foreground", "123456", "--op", "fill=30,2"},
       [](Bitmap32& b) {
         // (30, 2) is white and lies to the right of the diagonal, whose pixel in that row is at x
         // = 7.
         FloodFillSurface(b, {30, 2}, kWhite, 0x00123456);
       }},
      {{"--brush", "backslash", "--brush-size", "3", "--op", "brush=10,10,20,10,20,40"},
       [](Bitmap32& b) {
         const Brush brush{BrushShape::Backslash, 3};
         // A stroke begins with a zero-length segment, the footprint of the press, and then has
         // one segment for each further point. The last one runs to y = 40, below the bottom row,
         // 29.
         DrawBrushSegment(b, {10, 10}, {10, 10}, brush, 0);
         DrawBrushSegment(b, {10, 10}, {20, 10}, brush, 0);
         DrawBrushSegment(b, {20, 10}, {20, 40}, brush, 0);
       }},
      // The eraser: the background colour along the stroke, by default in the window's first
      // size; with the right button only the foreground colour's pixels.
      {{"--background", "00FF00", "--op", "erase=10,5,10,5"},
       [](Bitmap32& b) {
         // Both points are the same, so the press and the segment after it cover the same pixels
         // and one call describes the result.
         EraseSegment(b, {10, 5}, {10, 5}, 4, 0x0000FF00);
       }},
      {{"--background", "00FF00", "--eraser-size", "10", "--op", "erase=3,3,30,20,30,-20"},
       [](Bitmap32& b) {
         EraseSegment(b, {3, 3}, {3, 3}, 10, 0x0000FF00);
         EraseSegment(b, {3, 3}, {30, 20}, 10, 0x0000FF00);
         EraseSegment(b, {30, 20}, {30, -20}, 10, 0x0000FF00);
       }},
      {{"--button", "right", "--foreground", "000080", "--background", "FF0000", "--eraser-size",
        "6", "--op", "erase=0,0,39,29"},
       [](Bitmap32& b) {
         // The last argument limits the eraser to pixels of that colour, here the diagonal's 0x80.
         // Those it meets turn red and the white ground stays.
         EraseSegment(b, {0, 0}, {0, 0}, 6, 0x00FF0000, 0x00000080);
         EraseSegment(b, {0, 0}, {39, 29}, 6, 0x00FF0000, 0x00000080);
       }},
      // The picker's colour paints the operations after it, until a colour is given again.
      {{"--op", "pick=6,1", "--op", "line=0,29,39,29", "--foreground", "FF0000", "--op",
        "line=0,28,39,28"},
       [](Bitmap32& b) {
         // pick=6,1 reads the diagonal's 0x80 and makes it the foreground for row 29; the later
         // --foreground replaces it for row 28.
         DrawThickLine(b, {0, 29}, {39, 29}, 0x00000080, 1);
         DrawThickLine(b, {0, 28}, {39, 28}, 0x00FF0000, 1);
       }},
      // Figures take points anywhere and are clipped to the picture.
      {{"--op", "line=5,-7,40,60"},
       [](Bitmap32& b) {
         // The primitive gets the points as typed. Moving them to the picture's edge first would
         // change the slope and so the pixels drawn inside.
         DrawThickLine(b, {5, -7}, {40, 60}, 0, 1);
       }},
      {{"--op", "curve=-5,1,45,1,20,28,30,40"},
       [](Bitmap32& b) {
         DrawBezier(b, {PixelPoint{-5, 1}, {20, 28}, {30, 40}, {45, 1}}, 0, 1);
       }},
      {{"--background", "00FF00", "--op", "erase=-5,-5,10,10"},
       [](Bitmap32& b) {
         EraseSegment(b, {-5, -5}, {-5, -5}, 4, 0x0000FF00);
         EraseSegment(b, {-5, -5}, {10, 10}, 4, 0x0000FF00);
       }},
      // One point is one footprint, as a click.
      {{"--brush-size", "5", "--op", "brush=10,10"},
       [](Bitmap32& b) { FillRectClipped(b, 8, 8, 13, 13, 0); }},
      {{"--background", "00FF00", "--fill-style", "other", "--line-width", "2", "--op",
        "rounded-rectangle=30,20,-3,2"},
       [](Bitmap32& b) {
         // With the left button the roles are the usual ones: the foreground draws the outline and
         // the background is the "other" fill, the reverse of the right-button rectangle above.
         DrawRoundedRectangle(b, {-3, 2, 31, 21}, {0, 2, 0x0000FF00});
       }},
      // The polygon closes back to its first point; a vertex given twice adds nothing.
      {{"--fill-style", "same", "--op", "polygon=2,2,35,5,35,5,-10,40,20,12"},
       [](Bitmap32& b) {
         // Five points are given but 35,5 comes twice in a row, so four are left.
         const PixelPoint points[] = {{2, 2}, {35, 5}, {-10, 40}, {20, 12}};
         DrawPolygon(b, points, {0, 1, 0}, PolygonPath::Closed);
       }},
      // A vertex at the first one does not close it early, as a click there would.
      {{"--op", "polygon=10,10,30,10,10,10,30,25"},
       [](Bitmap32& b) {
         // All four vertices are kept, the third being equal to the first. No fill style is given,
         // so only the outline is drawn.
         const PixelPoint points[] = {{10, 10}, {30, 10}, {10, 10}, {30, 25}};
         DrawPolygon(b, points, {0, 1, std::nullopt}, PolygonPath::Closed);
       }},
      // --shift acts as a held Shift on the operations after it.
      {{"--op", "line=2,3,30,9", "--shift", "--op", "line=2,20,30,26", "--op",
        "rectangle=5,5,20,10"},
       [](Bitmap32& b) {
         DrawThickLine(b, {2, 3}, {30, 9}, 0, 1);
         // Shift turns the line to the nearest straight direction: from (2, 20) to (30, 26) is 28
         // across and 6 down, so it becomes horizontal and ends at (30, 20). The first line, given
         // before --shift, keeps its slope.
         DrawThickLine(b, {2, 20}, {30, 20}, 0, 1);
         // Shift makes the rectangle a square on its longer side: 15 across and 5 down become 15
         // both ways, so the far corner is (20, 20) and the exclusive edge 21.
         DrawRectangle(b, {5, 5, 21, 21}, {0, 1, std::nullopt});
       }},
      // Settings apply to later operations only; image operations mix in.
      {{"--op", "line=0,0,39,0", "--line-width", "5", "--op", "negative", "--op",
        "line=0,20,39,20"},
       [](Bitmap32& b) {
         DrawThickLine(b, {0, 0}, {39, 0}, 0, 1);
         // Inverts the 24 colour bits and keeps the top byte zero, so the pixels stay opaque:
         // white becomes 0, the black line white, and the diagonal 0xFFFF7F.
         for (uint32_t& p : b.pixels) p = ~p & 0x00FFFFFF;
         // The foreground is still black after the inversion. On the ground, now black too, this
         // line shows only where it cuts the inverted diagonal around (25, 20).
         DrawThickLine(b, {0, 20}, {39, 20}, 0, 5);
       }},
  };
  for (const Case& c : cases) {
    // Must stop the test: out.bmp is not removed between cases, so after a failed run Output()
    // could load the result of the case before.
    ASSERT_EQ(Run(c.args), 0) << c.args.back() << ": " << err.str();
    Bitmap32 expected = original;
    c.expected(expected);
    EXPECT_EQ(Output(), expected) << c.args.back();
  }
}

TEST_F(PaintCliTest, HotSpotIsClampedAndWrittenIntoTheCursor) {
  // Wider than 256 so that x = 290 is a valid pixel to press and still has to be clamped, to 255.
  // The 12 needs no clamping.
  Bitmap32 wide(300, 20, kWhite);
  // Replaces the picture written by SetUp; `original` no longer matches the file, and this test
  // does not use it.
  ASSERT_TRUE(WriteFileAtomically(input, EncodeBmp(wide, 24)->bytes).ok());
  std::ostringstream out;
  const std::string cursor = (dir / "a.cur").string();
  ASSERT_EQ(
      RunCli({"convert", input, cursor, "--format", "cur1", "--op", "hotspot=290,12"}, out, err), 0)
      << err.str();
  const ByteBuffer bytes = ReadWholeFile(cursor).value();
  // The directory entry's planes and bit count fields hold the hot spot.
  EXPECT_EQ(bytes[10] | bytes[11] << 8, 255);
  // Both fields are 16 bits, low byte first. The entry starts after the 6-byte file header, which
  // puts planes at offset 10 and the bit count at 12.
  EXPECT_EQ(bytes[12] | bytes[13] << 8, 12);
  // The operation's hot spot wins over the setting's.
  ASSERT_EQ(RunCli({"convert", input, cursor, "--format", "cur1", "--hotspot", "3,4", "--op",
                    "hotspot=7,9"},
                   out, err),
            0)
      << err.str();
  // Read again because the second conversion wrote over the same file.
  const ByteBuffer moved = ReadWholeFile(cursor).value();
  EXPECT_EQ(moved[10] | moved[11] << 8, 7);
  EXPECT_EQ(moved[12] | moved[13] << 8, 9);
}

TEST_F(PaintCliTest, MalformedOperationsAreUsageErrorsThatNameThem) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Coordinates are judged against the 40 x 30 picture, whose columns are 0 to 39; fill=40,0 is
  // therefore the first one outside.
  const Case cases[] = {
      {{"--op", "line=1,2,3"}, "operation \"line=1,2,3\": line takes X0,Y0,X1,Y1"},
      {{"--op", "curve=1,2,3,4"},
       "operation \"curve=1,2,3,4\": curve takes X0,Y0,X3,Y3,X1,Y1,X2,Y2"},
      {{"--op", "fill=a,b"}, "operation \"fill=a,b\": fill takes X,Y"},
      {{"--op", "brush=1"}, "operation \"brush=1\": brush takes X0,Y0[,X1,Y1...]"},
      {{"--op", "polygon=1,1,5,5"},
       "operation \"polygon=1,1,5,5\": polygon takes X0,Y0,X1,Y1,X2,Y2[,X3,Y3...]"},
      {{"--op", "rounded-rectangle=1,1,5"},
       "operation \"rounded-rectangle=1,1,5\": rounded-rectangle takes X0,Y0,X1,Y1"},
      {{"--line-width", "6"}, "--line-width takes a number from 1 to 5"},
      {{"--brush-size", "4"}, "--brush-size takes 1, 3, 5, 7 or 9"},
      {{"--op", "erase=1,1"}, "operation \"erase=1,1\": erase takes X0,Y0,X1,Y1[,X2,Y2...]"},
      {{"--eraser-size", "5"}, "--eraser-size takes 4, 6, 8 or 10"},
      {{"--eraser-size", "12"}, "--eraser-size takes 4, 6, 8 or 10"},
      {{"--op", "fill=40,0"},
       "operation \"fill=40,0\": presses at 40,0, outside the 40 x 30 picture"},
      {{"--button", "middle"}, "--button takes left or right"},
      {{"--fill-style", "solid"}, "--fill-style takes none, same or other"},
      {{"--foreground", "red"}, "--foreground takes a colour RRGGBB, RRGGBBAA or transparent"},
      {{"--brush", "round"}, "--brush takes square, backslash or slash"},
      // Known only once the picture is read: the picker and the hot spot act on the pixel
      // pressed.
      {{"--op", "pick=-1,2"},
       "operation \"pick=-1,2\": presses at -1,2, outside the 40 x 30 picture"},
      {{"--op", "hotspot=3,30"},
       "operation \"hotspot=3,30\": presses at 3,30, outside the 40 x 30 picture"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.args.back();
    // Compares the whole error text, so a second message or a missing hint line fails as well.
    EXPECT_EQ(err.str(), "pictorine-cli: " + c.message + "\nTry 'pictorine-cli --help'.\n")
        << c.args.back();
    // No case may ever write the file: the directory is new for this test, and one wrong success
    // would also fail the cases after it.
    EXPECT_FALSE(fs::exists(dir / "out.bmp"));
  }
}

TEST(CliColours, ColourSettingsTakeRrggbbRrggbbaaAndTransparent) {
  // An empty optional marks text that must be refused. Hex digits are taken in either case, but
  // the word "transparent" only in lower case; 7 or 9 digits are refused.
  const std::pair<std::string_view, std::optional<PixelWord>> cases[] = {
      {"12AB34", 0x0012AB34},
      {"12ab34ff", 0x0012AB34},  // fully opaque is the opaque pixel
      {"FF000080", WithAlpha(0x00FF0000, 0x80)},
      {"FFFFFF00", WithAlpha(0x00FFFFFF, 0)},
      {"transparent", kTransparentPixel},
      {"Transparent", std::nullopt},
      {"FF00008", std::nullopt},
      {"FF0000800", std::nullopt},
      {"FF00G080", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, colour] : cases) {
    SCOPED_TRACE(text);
    // New settings for each text, so no colour is carried over from the case before.
    CliSettings s;
    ASSERT_EQ(ParseForeground(text, s).ok(), colour.has_value());
    ASSERT_EQ(ParseBackground(text, s).ok(), colour.has_value());
    ASSERT_EQ(ParseFill(text, s).ok(), colour.has_value());
    // A refused text has no colour to compare, and `*colour` must not be read when it is empty.
    if (!colour) continue;
    EXPECT_EQ(s.foreground, *colour);
    EXPECT_EQ(s.background, *colour);
    EXPECT_EQ(s.fill, colour);
  }
  CliSettings s;
  EXPECT_EQ(ParseForeground("red", s).error().message,
            "--foreground takes a colour RRGGBB, RRGGBBAA or transparent");
  EXPECT_EQ(ParseBackground("red", s).error().message,
            "--background takes a colour RRGGBB, RRGGBBAA or transparent");
  // Only the fill setting also names top-left, so its message differs from the other two.
  EXPECT_EQ(ParseFill("red", s).error().message,
            "--fill takes a colour RRGGBB, RRGGBBAA or transparent, or top-left");
}

// The batch tool's erase= with a transparent background, on the picture in memory.
TEST(CliErase, ErasesToTheBackgroundColourAlphaIncluded) {
  Bitmap32 picture(20, 10, kWhite);
  // Half-transparent red at each even x of row 5, white between them, so the stroke along that row
  // meets both colours.
  for (int32_t x = 0; x < 20; x += 2) picture.at(x, 5) = WithAlpha(0x00FF0000, 0x80);
  struct Case {
    // Each setting is a parser and its text, applied in order as command line arguments would be.
    std::vector<std::pair<Status (*)(std::string_view, CliSettings&), std::string_view>> settings;
    std::function<void(Bitmap32&)> expected;
  };
  const Case cases[] = {
      {{{ParseBackground, "transparent"}, {ParseEraserSize, "8"}},
       [](Bitmap32& b) {
         // The size 8 eraser without a button setting replaces whatever it covers, alpha included,
         // with the transparent background.
         EraseSegment(b, {3, 5}, {3, 5}, 8, kTransparentPixel);
         EraseSegment(b, {3, 5}, {16, 5}, 8, kTransparentPixel);
       }},
      // The colour eraser takes the half-transparent red and leaves the white.
      {{{ParseBackground, "0000FF40"}, {ParseForeground, "FF000080"}, {ParseButton, "right"}},
       [](Bitmap32& b) {
         // The default size 4 covers two pixels before the point and one after it, so the stroke
         // from x = 3 to 16 reaches 1 to 17. The red pixels at 2 to 16 change; those at 0 and 18
         // stay.
         for (int32_t x = 0; x < 20; x += 2)
           if (x >= 1 && x <= 17) b.at(x, 5) = WithAlpha(0x000000FF, 0x40);
       }},
  };
  for (const Case& c : cases) {
    CliSettings settings;
    for (const auto& [parse, value] : c.settings) ASSERT_TRUE(parse(value, settings).ok());
    // A copy, because the operation paints into the operand's own pixels and the next case needs
    // the picture unchanged.
    StandaloneOperand image{Bitmap32(picture)};
    OperationContext context(image, nullptr);
    const Status erased = ApplyOperation(context, "erase=3,5,16,5", settings);
    ASSERT_TRUE(erased.ok()) << erased.error().message;
    Bitmap32 expected = picture;
    c.expected(expected);
    EXPECT_EQ(image.pixels, expected);
  }
}

}  // namespace
}  // namespace pict::cli
