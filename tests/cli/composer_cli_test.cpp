// The batch tool's composers: their words, a usage error for a delay or rate of 0 or a single
// input, one output written whole, and a refusal that names the input and writes nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "cli/cli_arguments.h"
#include "cli/cli_commands.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/ico/icon_writer.h"
#include "formats/jpeg/jpeg_encoder.h"

namespace pict::cli {
namespace {

namespace fs = std::filesystem;

// Checks the commands that join several files into one, first by parsing their words alone and
// then by running them. Parsing tests look at the settings that come out of ParseArguments, and
// the others go through RunCli for the exit status, messages and files. A wrong command line gives
// 2 and points to the help, while an input that cannot be used gives 1 and leaves no output
// behind. The fixture builds small inputs on disk and returns their paths, ready to be passed to
// Run.
TEST(ComposerArguments, ParseTheirOptions) {
  auto gif = ParseArguments(
      {"animated-gif", "o.gif", "a.bmp", "b.jpg", "--delay", "12", "--interlace", "--transparent"});
  ASSERT_TRUE(gif.ok());
  EXPECT_EQ(gif->subcommand->name, "animated-gif");
  // The first name is the output and the rest are inputs in the order given, which is the order
  // the composer receives them in.
  EXPECT_EQ(gif->files, (std::vector<std::string>{"o.gif", "a.bmp", "b.jpg"}));
  EXPECT_EQ(gif->settings.delay, 12);
  EXPECT_TRUE(gif->settings.interlace && gif->settings.transparent);

  // The value -4 starts with a dash like an option, but after --rate it must be read as a number.
  auto ani = ParseArguments(
      {"animated-cursor", "o.ani", "a.cur", "b.cur", "c.cur", "--rate", "-4", "--oscillate"});
  ASSERT_TRUE(ani.ok());
  EXPECT_EQ(ani->settings.rate, -4);
  EXPECT_TRUE(ani->settings.oscillate);
  EXPECT_EQ(ani->files.size(), 4u);
  // Both ends of the 32-bit range are accepted here. The numbers one step outside them are refused
  // in the next test, so together they fix the limits.
  for (const int32_t edge : {INT32_MIN, INT32_MAX}) {
    auto extreme = ParseArguments(
        {"animated-cursor", "o.ani", "a.cur", "b.cur", "--rate", std::to_string(edge)});
    ASSERT_TRUE(extreme.ok()) << edge;
    EXPECT_EQ(extreme->settings.rate, edge);
  }
}

TEST(ComposerArguments, UsageErrorsNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The large numbers are chosen to look harmless if they were cut short: 65536 would become 0 in
  // 16 bits, and 4294967297, which is 2^32 + 1, would become 1 in 32 bits. The message has to
  // quote the number as typed.
  const Case cases[] = {
      {{"animated-gif", "o.gif", "a.bmp", "b.bmp", "--delay", "0"},
       "--delay takes a number of hundredths from 1 to 65535, not \"0\""},
      {{"animated-gif", "o.gif", "a.bmp", "b.bmp", "--delay", "65536"},
       "--delay takes a number of hundredths from 1 to 65535, not \"65536\""},
      {{"animated-gif", "o.gif", "a.bmp", "b.bmp", "--delay", "4294967297"},
       "--delay takes a number of hundredths from 1 to 65535, not \"4294967297\""},
      {{"animated-gif", "o.gif", "a.bmp", "b.bmp"}, "animated-gif needs --delay"},
      {{"animated-gif", "o.gif", "a.bmp", "--delay", "5"},
       "animated-gif needs OUT and at least two input files"},
      {{"animated-gif", "o.gif", "a.bmp", "b.bmp", "--delay", "5", "--oscillate"},
       "animated-gif does not take --oscillate"},
      // A number past the file's field is named, not read as 0.
      {{"animated-cursor", "o.ani", "a.cur", "b.cur", "--rate", "0"},
       "--rate takes a whole number of sixtieths from -2147483648 to 2147483647 other than 0, "
       "not \"0\""},
      {{"animated-cursor", "o.ani", "a.cur", "b.cur", "--rate", "2147483648"},
       "--rate takes a whole number of sixtieths from -2147483648 to 2147483647 other than 0, "
       "not \"2147483648\""},
      {{"animated-cursor", "o.ani", "a.cur", "b.cur", "--rate", "-2147483649"},
       "--rate takes a whole number of sixtieths from -2147483648 to 2147483647 other than 0, "
       "not \"-2147483649\""},
      {{"animated-cursor", "o.ani", "a.cur", "b.cur", "--rate"}, "--rate needs a value"},
      {{"animated-cursor", "o.ani", "a.cur", "b.cur"}, "animated-cursor needs --rate"},
      {{"multi-icon", "o.ico", "a.ico"}, "multi-icon needs OUT and at least two input files"},
      {{"icon-library", "o.icl", "a.ico", "b.ico", "--delay", "3"},
       "icon-library does not take --delay"},
      {{"multi-icon", "o.ico", "a.ico", "b.ico", "--bogus"}, "unknown option --bogus"},
      {{"multi-icon", "o.ico", "a.ico", "-"},
       "multi-icon reads its inputs from files, not standard input (-)"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    // None of the named files is created by this test, so status 2 with exactly this message shows
    // that the command line is judged before any input is opened.
    EXPECT_EQ(RunCli(c.args, out, err), 2) << c.message;
    EXPECT_EQ(err.str(),
              "pictorine-cli: " + std::string(c.message) + "\nTry 'pictorine-cli --help'.\n");
    EXPECT_EQ(out.str(), "");
  }
}

// Gives each test an empty directory and the helpers to fill it. Unlike the fixture of the
// single-picture commands, it prepares no input, because the composers need different kinds.
class ComposerCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pict-cli-compose-" + std::to_string(::getpid()) + "-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Returns the full path, so a test can create an input and name it in its arguments in one step.
  std::string Write(const std::string& name, std::span<const uint8_t> bytes) {
    EXPECT_TRUE(WriteFileAtomically(Path(name), bytes).ok());
    return Path(name);
  }
  // Makes a 16 x 16 icon or cursor of one colour at 24 bits. The type is the only thing that sets
  // the two apart, which is what the refusal test relies on.
  std::string Icon(const std::string& name, IconFileType type, PixelWord colour) {
    IconFileOptions options;
    options.type = type;
    return Write(name, EncodeIconFile(Bitmap32(16, 16, colour), 24, options)->bytes);
  }
  // Empties both streams first, so out and err hold only what the latest command wrote.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunCli(args, out, err);
  }
  // Returns the first n bytes for comparing file signatures. The file must have at least n bytes.
  std::string Start(const std::string& path, size_t n) {
    const auto bytes = ReadWholeFile(path).value();
    return std::string(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n));
  }

  fs::path dir;
  std::ostringstream out, err;
};

TEST_F(ComposerCliTest, EachComposerWritesItsFile) {
  const std::string a = Write("a.bmp", EncodeBmp(Bitmap32(6, 4, 0x00FF0000), 24)->bytes);
  // The second frame is stored at 8 bits and the first at 24, so the GIF is composed from inputs
  // of different depths.
  const std::string b = Write("b.bmp", EncodeBmp(Bitmap32(6, 4, 0x000000FF), 8)->bytes);
  const std::string i1 = Icon("one.ico", IconFileType::Icon, 0x00FF0000);
  const std::string i2 = Icon("two.ico", IconFileType::Icon, 0x0000FF00);
  const std::string c1 = Icon("one.cur", IconFileType::Cursor, 0x00FF0000);
  const std::string c2 = Icon("two.cur", IconFileType::Cursor, 0x0000FF00);
  ASSERT_EQ(Run({"animated-gif", Path("o.gif"), a, b, "--delay", "10"}), 0) << err.str();
  EXPECT_EQ(Start(Path("o.gif"), 6), "GIF89a");
  ASSERT_EQ(Run({"multi-icon", Path("o.ico"), i1, i2}), 0) << err.str();
  // The length is passed because the signature contains zero bytes, and a plain C string would end
  // at the first one. The bytes are a reserved 0, type 1 for icons and a count of 2, each
  // little-endian in 16 bits.
  EXPECT_EQ(Start(Path("o.ico"), 6), std::string("\0\0\1\0\2\0", 6));
  ASSERT_EQ(Run({"icon-library", Path("o.icl"), i1, i2}), 0) << err.str();
  // An icon library is a Windows executable file, which begins with MZ.
  EXPECT_EQ(Start(Path("o.icl"), 2), "MZ");
  // The first cursor is given twice and counts as a frame each time, hence the 3 frames reported
  // below.
  ASSERT_EQ(Run({"animated-cursor", Path("o.ani"), c1, c2, c1, "--rate", "8"}), 0) << err.str();
  EXPECT_EQ(Start(Path("o.ani"), 4), "RIFF");
  EXPECT_EQ(err.str(), "");
  // The composed files read back, with how many pictures each holds.
  ASSERT_EQ(Run({"info", Path("o.ani"), Path("o.icl")}), 0) << err.str();
  EXPECT_EQ(out.str(), "16 x 16 x 24 BPP ANI, 3 frames\n16 x 16 x 24 BPP ICL, 2 icons\n");
}

TEST_F(ComposerCliTest, ADashAsOutWritesStandardOutput) {
  const std::string c1 = Icon("one.cur", IconFileType::Cursor, 0x00FF0000);
  const std::string c2 = Icon("two.cur", IconFileType::Cursor, 0x0000FF00);
  // The file written first is the reference. The second run has the same inputs and settings, with
  // only the output changed to a dash.
  ASSERT_EQ(Run({"animated-cursor", Path("o.ani"), c1, c2, "--rate", "8", "--oscillate"}), 0);
  const auto file = ReadWholeFile(Path("o.ani")).value();
  ASSERT_EQ(Run({"animated-cursor", "-", c1, c2, "--rate", "8", "--oscillate"}), 0) << err.str();
  // Standard output must hold the file's bytes and nothing else, since one added line of text
  // would damage a piped file.
  EXPECT_EQ(out.str(), std::string(file.begin(), file.end()));
}

TEST_F(ComposerCliTest, ARefusedInputIsNamedAndNothingIsWritten) {
  const std::string icon = Icon("one.ico", IconFileType::Icon, 0x00FF0000);
  const std::string cursor = Icon("two.cur", IconFileType::Cursor, 0x0000FF00);
  // The first input is a proper icon and the second is not, so the message must name the second
  // file and not simply the first or the output.
  EXPECT_EQ(Run({"icon-library", Path("o.icl"), icon, cursor}), 1);
  EXPECT_EQ(err.str(), "pictorine-cli: " + cursor + ": The file is a cursor, not an icon\n");
  // The same check the other way round, with an icon among cursors.
  EXPECT_EQ(Run({"animated-cursor", Path("o.ani"), cursor, icon, "--rate", "3"}), 1);
  EXPECT_EQ(err.str(), "pictorine-cli: " + icon + ": The file is an icon, not a cursor\n");
  // Icons are pictures a GIF frame can come from; text is not.
  const std::string text = Write("notes.txt", std::vector<uint8_t>{'h', 'i', '\n'});
  EXPECT_EQ(Run({"animated-gif", Path("o.gif"), icon, text, "--delay", "3"}), 1);
  EXPECT_EQ(err.str(), "pictorine-cli: " + text +
                           ": The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture\n");
  // A frame the reader could give only in part would go into the animation unseen.
  Bitmap32 noise(64, 48);
  for (size_t i = 0; i < noise.pixels.size(); ++i)
    noise.pixels[i] = static_cast<uint32_t>(i * 2654435761u) >> 8;
  const auto jpeg = EncodeJpeg(noise, JpegOptions{}).value().bytes;
  // The cut removes the last quarter of a JPEG of noise, so its headers still read well and only
  // picture data is missing.
  const std::string cut = Write("cut.jpg", std::span(jpeg).first(jpeg.size() * 3 / 4));
  EXPECT_EQ(Run({"animated-gif", Path("o.gif"), icon, cut, "--delay", "3"}), 1);
  EXPECT_EQ(err.str(), "pictorine-cli: " + cut + ": The file is damaged or incomplete\n");
  // One check at the end covers all the refused commands, because each output name was used only
  // by commands that had to fail.
  EXPECT_FALSE(fs::exists(Path("o.icl")) || fs::exists(Path("o.ani")) || fs::exists(Path("o.gif")));
  // The icon itself is good, but a single input is a mistake in the command line, so the status is
  // 2 and not 1.
  EXPECT_EQ(Run({"multi-icon", Path("o.ico"), icon}), 2);
}

TEST_F(ComposerCliTest, HelpListsTheComposers) {
  ASSERT_EQ(Run({"--help"}), 0);
  // Most of the strings include the indent and the line end, so a usage line with an option added
  // or left out at its end would not match.
  for (const char* line :
       {"  animated-gif OUT.gif FRAME... --delay D [--transparent] [--interlace]\n",
        "  multi-icon OUT.ico ICON...\n", "  icon-library OUT.icl ICON...\n",
        "  animated-cursor OUT.ani CURSOR... --rate R [--oscillate]\n",
        "Settings of animated-gif:\n", "Settings of animated-cursor:\n"})
    EXPECT_NE(out.str().find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace pict::cli
