// The batch tool's selection operations, end to end on small pictures.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "cli/cli_commands.h"
#include "core/file_io.h"
#include "core/standalone_operand.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/load_picture.h"
#include "imageops/resize/resize_operand.h"

namespace pict::cli {
namespace {

namespace fs = std::filesystem;

// The background colour given to LoadPicture, and what canvas=8x3 is expected to put in the two
// columns it adds when no --background is set.
constexpr PixelWord kWhite = 0x00FFFFFF;

// A 6 x 4 picture whose pixel (x, y) is 0x0000YX, never the white background.
Bitmap32 Numbered() {
  Bitmap32 b(6, 4);
  // The row is the upper hex digit and the column the lower: (5, 2) holds 0x25. Each pixel differs
  // from the others, so a wrong one in a result tells where it came from.
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 6; ++x) b.at(x, y) = static_cast<PixelWord>(y << 4 | x);
  return b;
}

// Gives each test a directory with the numbered in.bmp and a small mark.bmp to paste. Convert()
// runs the tool from in.bmp to out.bmp and Output() loads what it wrote.
class SelectionCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pict-sel-" + std::to_string(::getpid()) + "-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a killed run under the same process id may have left.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Write("in.bmp", Numbered());
    // The second pixel has the background colour so that the two paste modes give different
    // results: opaque writes it, transparent leaves the picture showing there.
    Bitmap32 mark(2, 1, kWhite);
    mark.at(0, 0) = 0x00FF0000;  // red, then a background-coloured pixel
    Write("mark.bmp", mark);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Replaces a file of that name, which the red-eye test uses to change in.bmp. The 24-bit format
  // keeps only the colour, so the pictures here must be opaque. A failed ASSERT leaves this
  // function but not its caller.
  void Write(const std::string& name, const Bitmap32& b) {
    ASSERT_TRUE(WriteFileAtomically(Path(name), EncodeBmp(b, 24)->bytes).ok());
  }
  // Puts the extra arguments after the two paths in their given order and returns the exit status;
  // `err` then holds this run's messages only.
  int Convert(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"convert", Path("in.bmp"), Path("out.bmp")};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out;
    err.str("");
    return RunCli(args, out, err);
  }
  Bitmap32 Output() {
    auto bytes = ReadWholeFile(Path("out.bmp"));
    EXPECT_TRUE(bytes.ok());
    // Takes the pixels out of the temporary result instead of copying them.
    return std::move(LoadPicture(bytes.value(), kWhite).value().pixels);
  }

  fs::path dir;
  std::ostringstream err;
};

TEST_F(SelectionCliTest, OperationsOnAFloatingSelectionAndAroundIt) {
  // `expected` is asked for each pixel of the result, whose size must first be `width` x `height`;
  // it therefore need not handle places outside it.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int32_t width, height;
    // The expected pixel at each place, from the original picture.
    std::function<PixelWord(int32_t, int32_t)> expected;
  };
  // The same pixels as in.bmp. The cases' functions refer to this picture and to `scaled`, so both
  // must outlive the table.
  const Bitmap32 in = Numbered();
  // The 2 x 2 block at (1, 1) resampled to 4 x 3, as Resize gives it.
  StandaloneOperand block(Bitmap32(2, 2), true);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 2; ++x) block.pixels.at(x, y) = in.at(1 + x, 1 + y);
  // The expected pixels come from the resize code itself, so the scale case checks which block is
  // resampled and where it lands, not the filter's numbers.
  ASSERT_TRUE(ResizeOperandTo(block.operand, 4, 3).ok());
  const Bitmap32 scaled = block.pixels;
  // Several cases depend on clipping. A move that goes too far leaves one column or row on the
  // picture: move=100,0 puts the selection's left pixel at x = 5. select=4,-1,5,3 lifts only
  // columns 4 to 5 and rows 0 to 1, which move=-4,2 then puts at (0, 2). crop=-2,2,20,9 keeps all
  // 6 columns and rows 2 to 3.
  const Case cases[] = {
      {"an unmoved selection writes nothing",
       {"--op", "select=1,1,2,2", "--op", "finish"},
       6,
       4,
       [&](int32_t x, int32_t y) { return in.at(x, y); }},
      {"moved, pasted back when saving; the origin keeps its pixels",
       {"--op", "select=0,0,2,2", "--op", "move=3,1"},
       6,
       4,
       [&](int32_t x, int32_t y) {
         // The 2 x 2 block now covers x 3 to 4 and y 1 to 2, so (4, 2) shows 0x11 from (1, 1). No
         // finish is given: saving pastes it.
         return x >= 3 && x < 5 && y >= 1 && y < 3 ? in.at(x - 3, y - 1) : in.at(x, y);
       }},
      {"moved past the edge: only the part inside is written",
       {"--op", "select=0,0,2,1", "--op", "move=100,0"},
       6,
       4,
       [&](int32_t x, int32_t y) { return x == 5 && y == 0 ? in.at(0, 0) : in.at(x, y); }},
      {"an operation changes the selection only",
       {"--op", "select=0,0,2,1", "--op", "flip-horizontal", "--op", "finish"},
       6,
       4,
       [&](int32_t x, int32_t y) { return y == 0 && x < 2 ? in.at(1 - x, 0) : in.at(x, y); }},
      {"painting pastes the selection back first, then paints over it",
       {"--op", "select=0,0,1,1", "--op", "move=2,0", "--foreground", "0000FF", "--op",
        "line=2,0,2,0"},
       6,
       4,
       [&](int32_t x, int32_t y) { return x == 2 && y == 0 ? PixelWord{0x0000FF} : in.at(x, y); }},
      {"scale resamples the selection from its top-left; the picture keeps the rest",
       {"--op", "select=1,1,2,2", "--op", "scale=4x3"},
       6,
       4,
       [&](int32_t x, int32_t y) {
         // From (1, 1) the 4 x 3 block covers x 1 to 4 and y 1 to 3. Row 3 is the picture's last,
         // so y needs no upper limit.
         return x >= 1 && x < 5 && y >= 1 ? scaled.at(x - 1, y - 1) : in.at(x, y);
       }},
      {"crop",
       {"--op", "crop=2,1,3,2"},
       3,
       2,
       [&](int32_t x, int32_t y) { return in.at(x + 2, y + 1); }},
      {"crop past the edges keeps the part on the picture",
       {"--op", "crop=-2,2,20,9"},
       6,
       2,
       [&](int32_t x, int32_t y) { return in.at(x, y + 2); }},
      {"a selection past the edge lifts the part on the picture",
       {"--op", "select=4,-1,5,3", "--op", "move=-4,2"},
       6,
       4,
       [&](int32_t x, int32_t y) { return x < 2 && y >= 2 ? in.at(x + 4, y - 2) : in.at(x, y); }},
      {"canvas keeps the top-left part",
       {"--op", "canvas=8x3"},
       8,
       3,
       [&](int32_t x, int32_t y) { return x < 6 ? in.at(x, y) : kWhite; }},
      {"clear",
       {"--background", "00FF00", "--op", "clear"},
       6,
       4,
       [](int32_t, int32_t) { return PixelWord{0x00FF00}; }},
      {"paste, opaque",
       {"--op", "paste=MARK,4,3"},
       6,
       4,
       [&](int32_t x, int32_t y) {
         // The mark's two pixels land at (4, 3) and (5, 3), the bottom right corner; in opaque
         // mode the white one is written too.
         if (y == 3 && x == 4) return PixelWord{0xFF0000};
         if (y == 3 && x == 5) return kWhite;
         return in.at(x, y);
       }},
      {"pasted past the edge: one pixel stays over the picture, as a move leaves it",
       {"--op", "paste=MARK,100,-50"},
       6,
       4,
       [&](int32_t x, int32_t y) { return y == 0 && x == 5 ? PixelWord{0xFF0000} : in.at(x, y); }},
      {"paste, transparent",
       {"--paste-mode", "transparent", "--op", "paste=MARK,4,3"},
       6,
       4,
       [&](int32_t x, int32_t y) { return y == 3 && x == 4 ? PixelWord{0xFF0000} : in.at(x, y); }},
  };
  for (const Case& c : cases) {
    // A copy, because the table is constant and MARK has to be replaced with the path in this
    // test's directory.
    std::vector<std::string> args = c.args;
    // "paste=MARK" is 10 characters, so substr(10) keeps the comma and the position:
    // "paste=MARK,4,3" becomes the path followed by ",4,3".
    for (std::string& a : args)
      if (a.starts_with("paste=MARK,")) a = "paste=" + Path("mark.bmp") + a.substr(10);
    // Must stop the test, as out.bmp from the case before is still there and would be compared
    // instead.
    ASSERT_EQ(Convert(args), 0) << c.what << ": " << err.str();
    const Bitmap32 out = Output();
    // Checked before the pixels, since the loops below run over the result's size and `expected`
    // reads the original at places worked out for the case's size.
    ASSERT_EQ(std::make_pair(out.width, out.height), std::make_pair(c.width, c.height)) << c.what;
    for (int32_t y = 0; y < out.height; ++y)
      for (int32_t x = 0; x < out.width; ++x)
        ASSERT_EQ(out.at(x, y), c.expected(x, y)) << c.what << " at " << x << "," << y;
  }
}

TEST_F(SelectionCliTest, RedEyeCorrectsTheRectangle) {
  // Pure red over the whole picture, so only the rectangle decides which pixels change.
  Bitmap32 red(4, 4, 0xFF0000);
  Write("in.bmp", red);
  ASSERT_EQ(Convert({"--op", "redeye=1,1,2,2"}), 0) << err.str();
  const Bitmap32 out = Output();
  // The rectangle 1,1,2,2 covers (1, 1) to (2, 2), checked at both corners. With no green or blue
  // in it, the corrected red becomes black.
  EXPECT_EQ(out.at(1, 1), 0u);
  EXPECT_EQ(out.at(2, 2), 0u);
  EXPECT_EQ(out.at(0, 0), 0xFF0000u);
  // In a row of the rectangle but one column past its right edge, so a width counted one too large
  // would show here.
  EXPECT_EQ(out.at(3, 1), 0xFF0000u);
}

// A wrong word is a usage error (2), even when only the picture shows it: a rectangle wholly
// outside it or a fill or pick pressed outside it, a move with nothing selected. A file that cannot
// be read or a result that cannot be made fails the file (1). Either way nothing is written.
TEST_F(SelectionCliTest, RefusalsGiveTheirExitStatusAndWholeMessage) {
  const std::string in = Path("in.bmp");
  const std::string missing = Path("none.bmp");
  // The text of a usage error: the operation as typed, the reason, and the hint line.
  auto usage = [](const std::string& word, const std::string& why) {
    return "pictorine-cli: operation \"" + word + "\": " + why + "\nTry 'pictorine-cli --help'.\n";
  };
  // The text of a failed file. It names the picture being converted, even when the file that
  // cannot be read is the one to paste.
  auto failure = [&](const std::string& why) { return "pictorine-cli: " + in + ": " + why + "\n"; };
  // Built piece by piece: GCC 12 warns (-Wrestrict) about "\"" + a temporary in Release.
  std::string missingReason = "\"";
  missingReason += missing;
  missingReason += "\": No such file or directory";
  // One message for canvas, resize and scale alike; 100,000 exceeds the 65,535 allowed on a side.
  const std::string tooLarge =
      "The picture size 100,000 x 100,000 is larger than Pictorine can hold (65,535 pixels per "
      "side and 268,435,456 pixels in all)";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // The rectangles miss the 6 x 4 picture by the least possible: x = 6 is the first column
  // outside, -3 with width 3 ends at column -1, and y = 4 is the first row below. A zero width is
  // refused as badly written instead. After finish there is no selection any more, so move fails
  // as if none had been made.
  const Case cases[] = {
      {{"--op", "select=6,0,3,1"},
       2,
       usage("select=6,0,3,1", "select takes X,Y,WIDTH,HEIGHT reaching onto the 6 x 4 picture")},
      {{"--op", "select=-3,-2,3,9"},
       2,
       usage("select=-3,-2,3,9", "select takes X,Y,WIDTH,HEIGHT reaching onto the 6 x 4 picture")},
      {{"--op", "select=1,2"},
       2,
       usage("select=1,2", "select takes X,Y,WIDTH,HEIGHT, for example select=10,10,40,20")},
      {{"--op", "crop=0,4,7,1"},
       2,
       usage("crop=0,4,7,1", "crop takes X,Y,WIDTH,HEIGHT reaching onto the 6 x 4 picture")},
      {{"--op", "crop=0,0,0,1"},
       2,
       usage("crop=0,0,0,1", "crop takes X,Y,WIDTH,HEIGHT, for example crop=10,10,40,20")},
      {{"--op", "move=1,1"},
       2,
       usage("move=1,1", "move needs a selection: give select=X,Y,W,H first")},
      {{"--op", "select=0,0,1,1", "--op", "finish", "--op", "move=1,1"},
       2,
       usage("move=1,1", "move needs a selection: give select=X,Y,W,H first")},
      {{"--op", "move=1"}, 2, usage("move=1", "move takes DX,DY, for example move=10,-5")},
      {{"--op", "scale=4x3"},
       2,
       usage("scale=4x3", "scale needs a selection: give select=X,Y,W,H first")},
      {{"--op", "select=0,0,1,1", "--op", "scale=4"},
       2,
       usage("scale=4", "scale takes WIDTHxHEIGHT, for example scale=640x480")},
      {{"--op", "fill=6,0"}, 2, usage("fill=6,0", "presses at 6,0, outside the 6 x 4 picture")},
      {{"--op", "fill=x,1"}, 2, usage("fill=x,1", "fill takes X,Y")},
      {{"--op", "canvas=-3x2"},
       2,
       usage("canvas=-3x2", "canvas takes WIDTHxHEIGHT, for example canvas=640x480")},
      {{"--op", "resize=3"},
       2,
       usage("resize=3", "the size is not WIDTHxHEIGHT, for example 640x480")},
      {{"--op", "redeye=1,1"},
       2,
       usage("redeye=1,1", "redeye takes X,Y,WIDTH,HEIGHT, for example redeye=10,10,40,20")},
      {{"--op", "paste=logo.png"},
       2,
       usage("paste=logo.png", "paste takes FILE,X,Y, for example paste=logo.png,10,10")},
      {{"--paste-mode", "halfway"},
       2,
       "pictorine-cli: --paste-mode takes opaque or transparent\nTry 'pictorine-cli --help'.\n"},
      {{"--op", "paste=" + missing + ",0,0"}, 1, failure(missingReason)},
      {{"--op", "canvas=100000x100000"}, 1, failure(tooLarge)},
      {{"--op", "resize=100000x100000"}, 1, failure(tooLarge)},
      {{"--op", "select=0,0,1,1", "--op", "scale=100000x100000"}, 1, failure(tooLarge)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(Convert(c.args), c.code);
    EXPECT_EQ(err.str(), c.err);
    // Holds for each case only as long as no earlier one has written the file, since nothing
    // removes it in between.
    EXPECT_FALSE(fs::exists(Path("out.bmp")));
  }
  // Many files: the file that shows the word wrong makes the whole run a usage error; the
  // others are still written.
  std::ostringstream out;
  // This run does not go through Convert(), which would have emptied the messages of the last
  // case.
  err.str("");
  fs::create_directories(dir / "out");
  // (3, 3) lies inside the 6 x 4 in.bmp but outside the 2 x 1 mark.bmp, so the same operation
  // succeeds for one file and is refused for the other.
  EXPECT_EQ(RunCli({"convert", in, Path("mark.bmp"), "--output-dir", Path("out"), "--format",
                    "bmp24", "--op", "pick=3,3"},
                   out, err),
            2);
  EXPECT_EQ(err.str(), usage("pick=3,3", "presses at 3,3, outside the 2 x 1 picture"));
  EXPECT_TRUE(fs::exists(Path("out/in.bmp")));
}

}  // namespace
}  // namespace pict::cli
