// The batch tool end to end: in-process for the commands, and through the real binary for
// the exit status.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_commands.h"
#include "core/alpha.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/jpeg/jpeg_encoder.h"
#include "formats/load_picture.h"
#include "formats/png/png_writer.h"
#include "support/failing_allocation.h"
#include "unit/formats/png/png_builder.h"

namespace pict::cli {
namespace {

namespace fs = std::filesystem;

// Drives the batch tool through RunCli, with string streams in place of the terminal, and once
// through the shell to see the exit status of the real program. Each fixture test works in a
// directory of its own that starts with one 7 x 5 BMP, and turns arguments into files with Run and
// files back into pixels with Read. Run empties both streams before it starts, so a test has to
// look at out and err before its next Run. Exit status 0 means done, 1 a command that failed, and
// 2 a command line the tool does not understand.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time in separate
    // processes out of each other's files.
    dir = fs::temp_directory_path() /
          ("pict-cli-" + std::to_string(::getpid()) + "-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed never reached TearDown, and process ids come round again, so leftovers
    // under the same name are cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Bitmap32 picture(7, 5);
    // The greys repeat as 0, 0x404040, 0x808080. With the red corner set below, that makes four
    // colours, few enough for the 4-bit and 8-bit palettes the tests ask for.
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = (i % 3) * 0x404040u;
    // The one red pixel marks the top-left corner, so a test can tell where a turn or a flip has
    // taken it.
    picture.at(0, 0) = 0x00FF0000;
    input = Path("in.bmp");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // input file.
    ASSERT_TRUE(WriteFileAtomically(input, EncodeBmp(picture, 24)->bytes).ok());
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Both streams are emptied first because the tests compare whole outputs with exact strings.
  // Text left from an earlier command would make them differ.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunCli(args, out, err);
  }
  // The checks are EXPECT and not ASSERT because ASSERT returns without a value, which a function
  // that returns a picture cannot do.
  LoadedPicture Read(const std::string& path) {
    auto bytes = ReadWholeFile(path);
    EXPECT_TRUE(bytes.ok()) << path;
    auto picture = LoadPicture(bytes.value(), 0x00FFFFFF);
    EXPECT_TRUE(picture.ok()) << path;
    return std::move(picture.value());
  }

  fs::path dir;
  std::string input;
  std::ostringstream out, err;
};

TEST_F(CliTest, InfoDescribesThePicture) {
  EXPECT_EQ(Run({"info", input}), 0);
  EXPECT_EQ(out.str(), "7 x 5 x 24 BPP BMP\n");
}

TEST_F(CliTest, ConvertWritesEveryKindOfFile) {
  // One conversion: the output's name, the options added after it, and the kind and depth expected
  // when the file is read back.
  struct Case {
    const char* name;
    std::vector<std::string> extra;
    ImageFileKind kind;
    uint16_t depth;
  };
  // Without --format the ending of the output's name picks the format. a.bmp comes twice, so the
  // 24-bit file replaces the 8-bit one and each is read before the next case runs. The PNG is
  // expected at 8 bits because four colours fit a palette.
  const Case cases[] = {
      {"a.gif", {}, ImageFileKind::Gif, 8},
      {"a.jpg", {"--quality", "95", "--sampling", "4:4:4"}, ImageFileKind::Jpeg, 24},
      {"a.bmp", {"--format", "bmp8"}, ImageFileKind::Bmp, 8},
      {"a.bmp", {}, ImageFileKind::Bmp, 24},
      {"a.png", {}, ImageFileKind::Png, 8}};
  for (const Case& c : cases) {
    std::vector<std::string> args = {"convert", input, Path(c.name)};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    ASSERT_EQ(Run(args), 0) << c.name << ": " << err.str();
    const LoadedPicture back = Read(Path(c.name));
    EXPECT_EQ(back.kind, c.kind) << c.name;
    EXPECT_EQ(back.bitDepth, c.depth) << c.name;
    // Only the width is compared for every case, since JPEG does not keep exact pixel values.
    EXPECT_EQ(back.pixels.width, 7);
  }
  // A GIF keeps every one of these few colours exactly.
  EXPECT_EQ(Read(Path("a.gif")).pixels.at(0, 0), 0x00FF0000u);
}

// A PNG keeps every pixel: as a palette while there are at most 256 colours, else as RGB.
TEST_F(CliTest, PngRoundTripsAreExact) {
  // 40 x 30 gives 1200 pixels, and i * 7919 is different for each. The largest, 1199 * 7919 =
  // 9,494,881, is below 2^24, so the top byte stays 0. That is far more than 256 colours and
  // forces the RGB form.
  Bitmap32 many(40, 30);
  for (size_t i = 0; i < many.pixels.size(); ++i) many.pixels[i] = static_cast<uint32_t>(i * 7919);
  const std::string manyBmp = Path("many.bmp");
  ASSERT_TRUE(WriteFileAtomically(manyBmp, EncodeBmp(many, 32)->bytes).ok());
  struct Case {
    std::string input;
    uint16_t depth;
  };
  // The first input has four colours and should come out as an 8-bit palette, the second has 1200
  // and should come out as 24-bit RGB.
  for (const Case& c : {Case{input, 8}, Case{manyBmp, 24}}) {
    SCOPED_TRACE(c.input);
    // The name "out" has no ending, so --format alone decides what is written.
    ASSERT_EQ(Run({"convert", c.input, Path("out"), "--format", "png"}), 0) << err.str();
    const LoadedPicture back = Read(Path("out"));
    EXPECT_EQ(back.kind, ImageFileKind::Png);
    EXPECT_EQ(back.bitDepth, c.depth);
    EXPECT_EQ(back.pixels, Read(c.input).pixels);
    // Going on to a 32-bit BMP shows that the PNG also works as an input of convert, with no pixel
    // changed on the second leg.
    ASSERT_EQ(Run({"convert", Path("out"), Path("again.bmp"), "--format", "bmp32"}), 0);
    EXPECT_EQ(Read(Path("again.bmp")).pixels, back.pixels);
  }
  // "out" was overwritten by the second case, so this describes the 40 x 30 picture.
  EXPECT_EQ(Run({"info", Path("out")}), 0);
  EXPECT_EQ(out.str(), "40 x 30 x 24 BPP PNG\n");
}

// A picture with transparency says so, and gives 32 bits whatever its file holds; an opaque
// one, even from a file that could hold alpha, reads as it always did.
TEST_F(CliTest, InfoNamesAlphaWhereThePictureHasTransparency) {
  // Colour type 6 is RGB with alpha in each pixel. The first pixel is always opaque, so the
  // argument alone decides whether the picture has transparency.
  auto rgba = [](uint16_t alpha) {
    testing::PngSpec spec = testing::SpecOf(2, 1, 8, 6);
    spec.samples = {10, 20, 30, 255, 40, 50, 60, alpha};
    return testing::MakePng(spec);
  };
  // Colour type 3 is a palette, and tRNS gives one alpha per palette entry. Both entries are used
  // by a pixel, so an alpha below 255 for the second one really shows in the picture.
  auto palette = [](uint8_t alpha) {
    testing::PngSpec spec = testing::SpecOf(2, 1, 8, 3);
    spec.samples = {0, 1};
    spec.palette = {{10, 20, 30}, {40, 50, 60}};
    spec.trns = {255, alpha};
    return testing::MakePng(spec);
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    const char* line;
  };
  // The opaque RGBA file still says 32 because four 8-bit channels are what it stores. The palette
  // file says 32 only when an entry is transparent, and falls back to its own 8 bits when tRNS
  // holds nothing but 255.
  const Case cases[] = {
      {"translucent.png", rgba(128), "2 x 1 x 32 BPP PNG, alpha\n"},
      {"opaque.png", rgba(255), "2 x 1 x 32 BPP PNG\n"},
      {"clear-entry.png", palette(0), "2 x 1 x 32 BPP PNG, alpha\n"},
      {"opaque-entries.png", palette(255), "2 x 1 x 8 BPP PNG\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteFileAtomically(Path(c.name), c.file).ok());
    EXPECT_EQ(Run({"info", Path(c.name)}), 0) << err.str();
    EXPECT_EQ(out.str(), c.line);
  }
  // The icon's mask leaves out the pixels of the background colour.
  ASSERT_EQ(
      Run({"convert", input, Path("masked.ico"), "--format", "ico4", "--background", "404040"}), 0)
      << err.str();
  // The icon stores 4-bit colour, but the grey 404040 is in the picture and is masked out, so the
  // line says 32 and alpha. The same conversion without --background reads back as 4 BPP in the
  // icon test below.
  EXPECT_EQ(Run({"info", Path("masked.ico")}), 0);
  EXPECT_EQ(out.str(), "7 x 5 x 32 BPP ICO, alpha\n");
}

TEST_F(CliTest, IconsAndCursorsCarryTheirContainerFields) {
  ASSERT_EQ(Run({"convert", input, Path("a.cur"), "--hotspot", "3,4"}), 0) << err.str();
  // The file header takes 6 bytes, with the type at 2. The first directory entry follows, so its
  // colour count is at 8 and, in a cursor, the hot spot's x and y are at 10 and 12. The numbers
  // are little-endian, so for small values the low byte is the whole value.
  const auto bytes = ReadWholeFile(Path("a.cur")).value();
  EXPECT_EQ(bytes[2], 2);   // cursor
  EXPECT_EQ(bytes[10], 3);  // hot spot x
  EXPECT_EQ(bytes[12], 4);  // hot spot y
  ASSERT_EQ(Run({"convert", input, Path("a.ico"), "--format", "ico4"}), 0);
  EXPECT_EQ(ReadWholeFile(Path("a.ico")).value()[8], 16);  // the 16-colour count
  // Both read back as pictures, and convert takes them as input.
  EXPECT_EQ(Run({"info", Path("a.cur")}), 0);
  EXPECT_EQ(out.str(), "7 x 5 x 24 BPP CUR\n");
  EXPECT_EQ(Run({"info", Path("a.ico")}), 0);
  EXPECT_EQ(out.str(), "7 x 5 x 4 BPP ICO\n");
  // The BMP is compared with the cursor as Read gives it, not with the first input, so this checks
  // only the step from cursor to BMP.
  ASSERT_EQ(Run({"convert", Path("a.cur"), Path("back.bmp")}), 0) << err.str();
  EXPECT_EQ(Read(Path("back.bmp")).pixels, Read(Path("a.cur")).pixels);
  // A cursor saved as a cursor keeps its hot spot unless --hotspot or hotspot= moves it.
  struct Case {
    std::vector<std::string> extra;
    uint8_t x, y;
  };
  // The first two cases give no hot spot and must keep 3,4, even when cur1 changes the depth. The
  // third sets x to 0, which shows that an explicit 0 counts as a value and not as "not given".
  for (const Case& c : {Case{{}, 3, 4}, Case{{"--format", "cur1"}, 3, 4},
                        Case{{"--hotspot", "0,1"}, 0, 1}, Case{{"--op", "hotspot=2,2"}, 2, 2}}) {
    std::vector<std::string> args{"convert", Path("a.cur"), Path("again.cur")};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    ASSERT_EQ(Run(args), 0) << err.str();
    // Carrying the hot spot over, or moving it, is ordinary use and must not bring a warning.
    EXPECT_EQ(err.str(), "");
    const auto again = ReadWholeFile(Path("again.cur")).value();
    EXPECT_EQ(again[10], c.x);
    EXPECT_EQ(again[12], c.y);
  }
}

TEST_F(CliTest, OperationsRunInOrderBeforeSaving) {
  // The order shows in the result: rotating first takes the red corner to the top right and the
  // flip takes it to the bottom right. Flipping first would bring it back to the top left.
  ASSERT_EQ(Run({"convert", input, Path("t.bmp"), "--op", "rotate-90", "--op", "flip-vertical"}), 0)
      << err.str();
  LoadedPicture turned = Read(Path("t.bmp"));
  // A quarter turn swaps the sides, so 7 x 5 becomes 5 x 7.
  EXPECT_EQ(turned.pixels.width, 5);
  EXPECT_EQ(turned.pixels.height, 7);
  EXPECT_EQ(turned.pixels.at(4, 6), 0x00FF0000u);  // top-right, then flipped to the bottom

  // --fill stands between two operations to show that settings and operations may be mixed on the
  // command line.
  ASSERT_EQ(Run({"convert", input, Path("r.bmp"), "--op", "resize=14x10", "--op", "rotate=30",
                 "--fill", "00FF00", "--op", "adjust=gamma:1.5,hue:30"}),
            0)
      << err.str();
  // Turning 14 x 10 by 30 degrees needs a box about 14 * 0.87 + 10 * 0.5 = 17 pixels wide. A width
  // of 14 or less would mean the rotation was left out or cropped.
  EXPECT_GT(Read(Path("r.bmp")).pixels.width, 14);
}

// A setting that the output's format does not use is named on one line, once a run; the file
// and the exit status stay those of the run without it.
TEST_F(CliTest, SettingsForAnotherFormatAreNamedOnce) {
  // The used options go into both runs and the ignored ones only into the second, so any
  // difference between the two files comes from the ignored ones.
  struct Case {
    const char* format;
    std::vector<std::string> used, ignored;
    std::string warning;
  };
  // --quality is given twice in the first case but must be named once. The last case ignores
  // nothing and so expects no warning at all.
  const Case cases[] = {
      {"bmp24",
       {},
       {"--quality", "50", "--grey", "--quality", "60"},
       "bmp24 ignores --quality and --grey"},
      {"gif",
       {"--interlace"},
       {"--sampling", "4:4:4", "--hotspot", "1,1"},
       "gif ignores --sampling and --hotspot"},
      {"cur8", {"--hotspot", "2,3"}, {"--transparent"}, "cur8 ignores --transparent"},
      {"jpeg", {"--quality", "50", "--grey", "--sampling", "4:4:4"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    std::vector<std::string> args = {"convert", input, Path("plain"), "--format", c.format};
    args.insert(args.end(), c.used.begin(), c.used.end());
    ASSERT_EQ(Run(args), 0) << err.str();
    // Element 2 is the output path, after "convert" and the input. Only the name changes, so the
    // plain file stays for the comparison below.
    args[2] = Path("warned");
    args.insert(args.end(), c.ignored.begin(), c.ignored.end());
    EXPECT_EQ(Run(args), 0);
    EXPECT_EQ(err.str(),
              c.warning.empty() ? "" : "pictorine-cli: warning: writing " + c.warning + "\n");
    // Comparing bytes, not pixels, also catches an ignored setting that leaks into a header.
    EXPECT_EQ(ReadWholeFile(Path("warned")).value(), ReadWholeFile(Path("plain")).value());
  }
  fs::create_directories(dir / "many");
  const std::string second = Path("second.bmp");
  fs::copy_file(input, second);
  // Two inputs on two jobs could each raise the warning. The exact match on err requires a single
  // line for the whole run.
  EXPECT_EQ(Run({"convert", input, second, "--output-dir", Path("many"), "--format", "png",
                 "--jobs", "2", "--quality", "5"}),
            0);
  EXPECT_EQ(err.str(), "pictorine-cli: warning: writing png ignores --quality\n");
}

TEST_F(CliTest, FailuresNameTheFileOnceAndKeepTheOutput) {
  const std::string output = Path("keep.bmp");
  { std::ofstream(output) << "precious"; }
  const std::string missing = Path("missing.bmp");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // When one output is named, the message starts with that file. When a command writes several
  // files into a folder, it names only the folder. The first case also aims at the existing
  // output, which must survive.
  const Case cases[] = {
      {{"convert", missing, output}, missing + ": No such file or directory"},
      {{"info", dir.string()}, dir.string() + ": Is a directory"},
      {{"convert", input, Path("no/such/x.bmp")},
       Path("no/such/x.bmp") + ": The folder \"" + Path("no/such") + "\" does not exist"},
      {{"rotation-series", missing, Path("spin.bmp"), "--step", "90"},
       missing + ": No such file or directory"},
      // A folder that cannot take the results is named once, not once per file written.
      {{"convert", input, "--output-dir", Path("no/such"), "--format", "png"},
       "The folder \"" + Path("no/such") + "\" does not exist"},
      {{"convert", input, "--output-dir", input, "--format", "png"}, input + ": Not a directory"},
      {{"rotation-series", input, Path("no/such/spin.bmp"), "--step", "90"},
       "The folder \"" + Path("no/such") + "\" does not exist"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 1) << c.message;
    // The whole of err is compared, so a file named twice or a second line would fail the test.
    EXPECT_EQ(err.str(), "pictorine-cli: " + c.message + "\n");
  }
  // The input is good here and the failure comes later, in an operation that asks for
  // 10,000,000,000 pixels. The old output must still be untouched.
  EXPECT_EQ(Run({"convert", input, output, "--op", "resize=100000x100000"}), 1);
  std::ifstream kept(output);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "precious");
}

// The batch tool waits for the disk only where a crash could cost old contents: a file it
// replaces, unless --no-sync. New files, of a conversion, a rotation series or a composer, are
// renamed into place unsynced.
TEST_F(CliTest, SavesWaitForTheDiskOnlyWhenTheyReplaceAFile) {
  struct Case {
    std::vector<std::string> args;
    uint64_t flushes;  // each replaced file's and its folder's
  };
  // The rows depend on their order, since each finds the files that earlier rows left. The first
  // creates new.bmp and flushes nothing; the second replaces it, which costs one flush for the
  // file and one for its folder. A step of 180 writes two files, so replacing them costs 4.
  const Case cases[] = {
      {{"convert", input, Path("new.bmp")}, 0},
      {{"convert", input, Path("new.bmp")}, 2},
      {{"rotation-series", input, Path("spin.bmp"), "--step", "180"}, 0},
      {{"rotation-series", input, Path("spin.bmp"), "--step", "180"}, 4},
      // --no-sync: replaced, and still whole, but not waited for.
      {{"convert", input, Path("new.bmp"), "--no-sync"}, 0},
      {{"rotation-series", input, Path("spin.bmp"), "--step", "180", "--no-sync"}, 0},
      {{"animated-gif", Path("new.gif"), input, input, "--delay", "5"}, 0},
      {{"animated-gif", Path("new.gif"), input, input, "--delay", "5"}, 2},
      {{"animated-gif", Path("new.gif"), input, input, "--delay", "5", "--no-sync"}, 0},
  };
  for (const Case& c : cases) {
    // The counter keeps running across saves, so only the difference around one command tells what
    // that command flushed.
    const uint64_t before = SaveSyncCount();
    EXPECT_EQ(Run(c.args), 0) << err.str();
    EXPECT_EQ(SaveSyncCount() - before, c.flushes) << c.args[0];
  }
}

// "unknown format" sends the user to the help, so the help must name every format.
TEST_F(CliTest, ConvertHelpNamesEveryFormat) {
  ASSERT_EQ(Run({"convert", "--help"}), 0);
  std::string help = out.str();
  // The help is wrapped and indented, so the list may break anywhere. Line ends become spaces and
  // runs of spaces shrink to one, which lets the search ignore the layout.
  std::replace(help.begin(), help.end(), '\n', ' ');
  help.erase(
      std::unique(help.begin(), help.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
      help.end());
  EXPECT_NE(help.find("NAME is one of bmp32, bmp24, bmp8, bmp4, bmp1, cur24, cur8, cur4, cur1, "
                      "gif, ico24, ico8, ico4, ico1, jpeg, png, webp, webp-lossless, tiff and "
                      "tiff-uncompressed"),
            std::string::npos)
      << help;
}

TEST_F(CliTest, DamagedInputIsRefusedUnlessAllowed) {
  Bitmap32 picture(64, 48);
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = static_cast<uint32_t>(i * 2654435761u) >> 8;  // noise: mostly scan data
  const auto jpeg = EncodeJpeg(picture, JpegOptions{}).value().bytes;
  const std::string cut = Path("cut.jpg");
  // Noise compresses badly, so the last quarter of the file is picture data. The cut leaves the
  // headers whole and only some of the pixels missing.
  ASSERT_TRUE(WriteFileAtomically(cut, std::span(jpeg).first(jpeg.size() * 3 / 4)).ok());
  const std::string output = Path("out.bmp");

  EXPECT_EQ(Run({"convert", cut, output}), 1);
  EXPECT_EQ(err.str(), "pictorine-cli: " + cut +
                           ": The file is damaged or incomplete; give --allow-damaged to use what "
                           "could be read\n");
  EXPECT_FALSE(fs::exists(output));
  EXPECT_EQ(Run({"info", cut}), 1);
  // A refused picture gets no line on out, so a script cannot take the size of a damaged file for
  // a good answer.
  EXPECT_EQ(out.str(), "");

  const std::string warning = "pictorine-cli: " + cut +
                              ": warning: The file is damaged or incomplete; parts of the "
                              "picture may be missing\n";
  // The option is accepted before the files here and after them in the info command below.
  EXPECT_EQ(Run({"convert", "--allow-damaged", cut, output}), 0);
  EXPECT_EQ(err.str(), warning);
  EXPECT_EQ(Read(output).pixels.width, 64);
  EXPECT_EQ(Run({"info", cut, "--allow-damaged"}), 0);
  EXPECT_EQ(out.str(), "64 x 48 x 24 BPP JPEG\n");
  EXPECT_EQ(err.str(), warning);
}

// A format without alpha gets the picture composed over the background, with one warning line
// per file written; a format that keeps alpha says nothing.
TEST_F(CliTest, TransparencyLostToTheFormatIsWarnedOfOnce) {
  Bitmap32 picture(300, 2, MakePixel(0, 0, 255));
  // The top row has 256 different translucent values and the bottom row one opaque colour, 257 in
  // all, which is one more than a palette can hold.
  for (int32_t x = 0; x < 300; ++x) picture.at(x, 0) = MakePixelWithAlpha(x % 256, 9, 9, 128);
  const std::string rgba = Path("rgba.png");
  ASSERT_TRUE(WriteFileAtomically(rgba, EncodePng(picture)->bytes).ok());
  // The rest only means something if the alpha survives reading, so the test is skipped where it
  // does not.
  if (!HasTransparency(Read(rgba).pixels))
    GTEST_SKIP() << "the PNG reader of this tree composes transparency away";

  const std::string jpeg = Path("out.jpg");
  EXPECT_EQ(Run({"convert", rgba, jpeg}), 0);
  EXPECT_EQ(err.str(), "pictorine-cli: " + jpeg +
                           ": warning: The picture's transparency is replaced by the background "
                           "colour\n");
  const std::string bmp = Path("out.bmp");
  EXPECT_EQ(Run({"convert", "--format", "bmp24", "--background", "000000", rgba, bmp}), 0);
  EXPECT_EQ(err.str(), "pictorine-cli: " + bmp +
                           ": warning: The picture's transparency is replaced by the background "
                           "colour\n");
  // 128/255 of 9 is 4.52, which rounds to 5, and of 1 is 0.50, which rounds to 1.
  EXPECT_EQ(Read(bmp).pixels.at(1, 0), MakePixel(1, 5, 5));  // half of (1, 9, 9) over black
  EXPECT_EQ(Run({"convert", rgba, Path("out.png")}), 0);
  EXPECT_EQ(err.str(), "");
}

TEST_F(CliTest, NamesWithControlCharactersStayOnOneLine) {
  // The name holds a real line break, while the expected message holds a backslash and an n.
  // Printed raw, it would split the message over two lines.
  const std::string odd = Path("two\nlines.bmp");
  EXPECT_EQ(Run({"info", odd}), 1);
  EXPECT_EQ(err.str(),
            "pictorine-cli: " + Path("two\\nlines.bmp") + ": No such file or directory\n");
}

TEST_F(CliTest, RotationSeriesReportsEachFileItCouldNotWrite) {
  // A folder that is not empty stands where the third file should go, so that one save fails while
  // the others can succeed.
  fs::create_directories(dir / "spin180.bmp" / "inside");
  EXPECT_EQ(Run({"rotation-series", input, Path("spin.bmp"), "--step", "90"}), 1);
  EXPECT_EQ(err.str(), "pictorine-cli: " + Path("spin180.bmp") + ": Is a directory\n");
  // The series goes on after the failure: 270 comes after the blocked 180 and is still written and
  // listed. The exit status is 1 all the same.
  EXPECT_EQ(out.str(),
            Path("spin000.bmp") + "\n" + Path("spin090.bmp") + "\n" + Path("spin270.bmp") + "\n");
}

TEST_F(CliTest, RunningOutOfMemoryIsOneLineAndKeepsTheOutput) {
  const std::string big = Path("big.bmp");
  // The pixels take 256 * 256 * 3 = 196,608 bytes in the file, well above the 64 KiB limit used
  // below, so the picture's buffers count as large.
  ASSERT_TRUE(WriteFileAtomically(big, EncodeBmp(Bitmap32(256, 256), 24)->bytes).ok());
  const std::string output = Path("keep.jpg");
  { std::ofstream(output) << "precious"; }
  int code = 0;
  {
    // The scope ends before the checks, so GoogleTest and the reading of the kept file get memory
    // as usual.
    testing::AllocationFailureScope failing(2, 64 * 1024);  // past the file's bytes
    code = Run({"convert", big, output, "--op", "rotate-90"});
  }
  EXPECT_EQ(code, 1);
  EXPECT_EQ(err.str(),
            "pictorine-cli: " + big + ": There is not enough memory to finish this command\n");
  std::ifstream kept(output);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "precious");
}

TEST_F(CliTest, RotationSeriesWritesBesideTheOutput) {
  ASSERT_EQ(Run({"rotation-series", input, Path("spin.bmp"), "--step", "90"}), 0) << err.str();
  // 360 / 90 gives four files. The angle goes in front of the ending, padded to three digits.
  for (const char* name : {"spin000.bmp", "spin090.bmp", "spin180.bmp", "spin270.bmp"})
    EXPECT_TRUE(fs::exists(dir / name)) << name;
}

TEST(CliBinary, ExitStatusesReachTheShell) {
  // std::system returns a wait status and not the exit code itself, so it has to be unpacked. A
  // program ended by a signal gives -1, which matches none of the expected values.
  auto status = [](const std::string& args) {
    const int raw =
        std::system((std::string(PICTORINE_CLI) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(status("--version"), 0);
  EXPECT_EQ(status("--help"), 0);
  EXPECT_EQ(status("info /nonexistent/x.bmp"), 1);
  EXPECT_EQ(status("frobnicate"), 2);
}

}  // namespace
}  // namespace pict::cli
