/*
 * Checks how the words of a command line become a CliCommand, by calling the parser directly in
 * the test's own process. Accepted lines are read through the result's settings, operations and
 * files, refused ones through the exact text of the error. The pictures named here are not created
 * by the tests, so parsing has to work without them. Format numbers are one-based places in the
 * word list of --format, and one test walks that list to tie names and numbers together. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "cli/cli_arguments.h"
#include "cli/word_list.h"

namespace pict::cli {
namespace {

// Taking the vector by value lets a test write its words as a braced list. The first word is the
// subcommand; the program's own name is not among them.
Result<CliCommand> Parse(std::vector<std::string> args) {
  return ParseArguments(args);
}

// Follows the format from name to number and back: from the ending of the output, from an explicit
// --format, and from the number to the ending.
TEST(CliArguments, ConvertTakesItsFormatFromTheOutputName) {
  struct Case {
    const char* output;
    int format;
  };
  // Upper and lower case are mixed because the match must ignore case: "a.GIF" gives 10, and
  // "a.TIFF" gives the same 19 as "a.tif".
  for (const Case& c : {Case{"a.bmp", 2}, Case{"a.GIF", 10}, Case{"a.jpg", 15}, Case{"a.jpeg", 15},
                        Case{"a.ico", 11}, Case{"a.cur", 6}, Case{"a.PNG", 16}, Case{"a.webp", 17},
                        Case{"a.tif", 19}, Case{"a.TIFF", 19}}) {
    auto r = Parse({"convert", "in.bmp", c.output});
    // ASSERT leaves the test on a refusal, because the next line reads the command out of the
    // result.
    ASSERT_TRUE(r.ok()) << c.output;
    EXPECT_EQ(r->settings.formatIndex, c.format) << c.output;
  }
  // An ending that names no format is refused, but only while --format is absent: the same
  // "out.pcx" passes with ico4 and gives 13.
  EXPECT_FALSE(Parse({"convert", "in.bmp", "out.pcx"}).ok());
  EXPECT_EQ(Parse({"convert", "in.bmp", "out.pcx", "--format", "ico4"})->settings.formatIndex, 13);
  // A name without an ending is accepted too once the format is given, here in the --name=value
  // form.
  EXPECT_EQ(Parse({"convert", "in.bmp", "out", "--format=png"})->settings.formatIndex, 16);
  // Several numbers share an ending, so the way back is not one to one: "a.bmp" picks 2, yet 3
  // also gives ".bmp", as 20 gives ".tif" beside 19.
  EXPECT_EQ(ExtensionOfFormat(13), ".ico");
  EXPECT_EQ(ExtensionOfFormat(15), ".jpg");
  EXPECT_EQ(ExtensionOfFormat(3), ".bmp");
  EXPECT_EQ(ExtensionOfFormat(18), ".webp");
  EXPECT_EQ(ExtensionOfFormat(20), ".tif");
  // --help and the completion offer the choices of the table: each must be taken, as the
  // format at its place in the save dialog's order.
  const std::string_view choices = FindSetting("--format", "convert")->choices;
  // The index counts from 1 and WordAt from 0, so index 1 asks for word 0 and index 20 for word
  // 19. A name inserted in the middle of the list shifts those behind it and fails here.
  for (int index = 1; index <= 20; ++index) {
    const std::string name(WordAt(choices, static_cast<size_t>(index - 1)));
    auto r = Parse({"convert", "in.bmp", "out", "--format", name});
    ASSERT_TRUE(r.ok()) << name;
    EXPECT_EQ(r->settings.formatIndex, index) << name;
  }
  // Word 20 is one past the last that the loop took. A name added at the end of the list shows up
  // here, and the loop's bound must then grow with it.
  EXPECT_EQ(WordAt(choices, 20), "");
}

TEST(CliArguments, ConvertSettingsAndOperations) {
  // Both ways of giving a value are mixed: "--op rotate-90" and "--op=negative". --grey takes no
  // value, so the word after it must be read as the next option.
  auto r =
      Parse({"convert", "in.gif",         "out.jpg",       "--quality", "75",        "--sampling",
             "4:4:4",   "--grey",         "--background",  "00FF80",    "--hotspot", "5,7",
             "--op",    "rotate-90",      "--op=negative", "--fill",    "top-left",  "--threads",
             "3",       "--allow-damaged"});
  ASSERT_TRUE(r.ok()) << r.error().message;
  const CliSettings& c = r->settings;
  EXPECT_EQ(c.quality, 75);
  EXPECT_TRUE(c.sampling444);
  EXPECT_TRUE(c.grey);
  // RRGGBB is read with red highest: red 00, green FF and blue 80 give 0x0000FF80, and the top
  // byte stays 0.
  EXPECT_EQ(c.background, 0x0000FF80u);
  EXPECT_EQ(c.hotspotX, 5);
  EXPECT_EQ(c.hotspotY, 7);
  // Operations keep the order in which they were given. The count is asserted first because the
  // lines below index the list.
  ASSERT_EQ(r->operations.size(), 2u);
  EXPECT_EQ(r->operations[0].word, "rotate-90");
  EXPECT_EQ(r->operations[1].word, "negative");
  // A whole-command setting given after an operation still reaches it.
  EXPECT_TRUE(r->operations[0].settings.fillTopLeft);
  EXPECT_TRUE(c.fillTopLeft);
  EXPECT_EQ(c.threads, 3u);
  EXPECT_TRUE(c.allowDamaged);
  // Words used up as values, such as 75 or top-left, must not turn up among the files.
  EXPECT_EQ(r->files, (std::vector<std::string>{"in.gif", "out.jpg"}));
}

TEST(CliArguments, ManyFilesAndStreams) {
  auto r = Parse({"convert", "a.bmp", "b.bmp", "c.bmp", "--output-dir", "out", "--format", "jpeg",
                  "--jobs", "4"});
  ASSERT_TRUE(r.ok()) << r.error().message;
  // With --output-dir no name is the OUTPUT, so all three count as inputs.
  EXPECT_EQ(r->files.size(), 3u);
  EXPECT_EQ(r->settings.jobs, 4u);
  EXPECT_EQ(r->settings.outputDir, "out");
  // The two dashes are different streams, input and output, so standard input is still read once.
  EXPECT_TRUE(Parse({"convert", "-", "-", "--format", "bmp24"}).ok());
  // After "--" a word that starts with a dash is a file name.
  EXPECT_TRUE(Parse({"info", "a.bmp", "-", "--", "-odd.bmp"}).ok());
  EXPECT_TRUE(Parse({"convert", "a.bmp", "-", "--format", "png", "--op", "paste=-,0,0"}).ok());
  // A single INPUT pastes standard input once, which is allowed even with --output-dir. "a-"
  // merely ends in a dash and names a file.
  EXPECT_TRUE(Parse({"convert", "a.bmp", "--output-dir", "d", "--format", "png", "--op",
                     "paste=-,0,0", "--op", "paste=a-,0,0"})
                  .ok());
  EXPECT_EQ(Parse({"info", "--", "--help"})->files, (std::vector<std::string>{"--help"}));
  // Help is given although "b" has no ending from which to take a format.
  EXPECT_EQ(Parse({"convert", "a", "b", "--help"})->kind, CliCommand::Kind::Help);
}

// Compares whole messages, so a changed wording must be changed here as well.
TEST(CliArguments, UsageErrorsNameTheWord) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Quoted words come back escaped, which keeps a message on one line: a line feed in "b\n.pcx" is
  // shown as a backslash and an n. In the row with two INPUTs of one name, "x/a.bmp" and "y/a.gif"
  // lose their folder and ending and meet at "d/a.png".
  const Case cases[] = {
      {{}, "no subcommand given"},
      {{"frobnicate"}, "unknown subcommand \"frobnicate\""},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"help", "frobnicate"}, "unknown subcommand \"frobnicate\""},
      {{"info"}, "info needs a FILE"},
      {{"info", "-", "-"}, "standard input (-) can be read only once"},
      {{"convert", "-", "b.bmp", "--op", "paste=-,0,0"},
       "standard input (-) can be read only once"},
      {{"convert", "a.bmp", "b.bmp", "--op", "paste=-,0,0", "--op", "paste=-,1,1"},
       "standard input (-) can be read only once"},
      // Each INPUT would paste it again.
      {{"convert", "a.bmp", "c.bmp", "--output-dir", "d", "--format", "png", "--op", "paste=-,0,0"},
       "standard input (-) can be read only once"},
      {{"info", "a.bmp", "--quality", "9"}, "info does not take --quality"},
      {{"rotation-series", "a.bmp", "s.bmp", "--step", "9", "--op", "negative"},
       "rotation-series does not take --op"},
      {{"convert", "a.bmp"}, "convert needs INPUT and OUTPUT, or INPUT... and --output-dir DIR"},
      {{"convert", "a.bmp", "b.bmp", "c.bmp"},
       "convert needs INPUT and OUTPUT, or INPUT... and --output-dir DIR"},
      {{"convert", "a.bmp", "--output-dir", "d"}, "convert --output-dir needs --format"},
      {{"convert", "-", "--output-dir", "d", "--format", "png"},
       "convert --output-dir cannot name a result read from standard input (-)"},
      {{"convert", "a.bmp", "b.bmp", "--jobs", "2"}, "--jobs needs INPUT... and --output-dir DIR"},
      {{"convert", "x/a.bmp", "y/a.gif", "--output-dir", "d", "--format", "png"},
       "two INPUTs would both be written to \"d/a.png\""},
      {{"convert", "a.bmp", "-"}, "writing to standard output (-) needs --format"},
      {{"convert", "a.bmp", "b.bmp", "--quality", "101"}, "--quality takes a number from 0 to 100"},
      {{"convert", "a.bmp", "b.bmp", "--quality"}, "--quality needs a value"},
      {{"convert", "a.bmp", "b.bmp", "--grey=yes"}, "--grey takes no value"},
      {{"convert", "a.bmp", "b.bmp", "--sampling", "4:2:0"}, "--sampling takes 4:1:1 or 4:4:4"},
      {{"convert", "a.bmp", "b.bmp", "--hotspot", "300,1"},
       "--hotspot takes X,Y with each from 0 to 255"},
      {{"convert", "a.bmp", "b.bmp", "--hotspot", "5"},
       "--hotspot takes X,Y with each from 0 to 255"},
      {{"convert", "a.bmp", "b.bmp", "--hotspot", "5,y"},
       "--hotspot takes X,Y with each from 0 to 255"},
      {{"convert", "a.bmp", "b.bmp", "--background", "red"},
       "--background takes a colour RRGGBB, RRGGBBAA or transparent"},
      {{"convert", "a.bmp", "b.bmp", "--format", "pcx"}, "unknown format \"pcx\""},
      {{"convert", "a.bmp", "b.bmp", "--bogus"}, "unknown option --bogus"},
      {{"convert", "a.bmp", "b.bmp", "--threads", "0"},
       "--threads takes a whole number from 1 to 1024"},
      {{"convert", "a.bmp", "b\n.pcx"}, "cannot tell the format from \"b\\n.pcx\": give --format"},
      {{"convert", "a.bmp", "b.bmp", "--op", "bogus"}, "unknown operation \"bogus\""},
      {{"convert", "a.bmp", "b.bmp", "--op"}, "--op needs a value"},
      {{"convert", "a.bmp", "b.bmp", "--op", "two\nlines"}, "unknown operation \"two\\nlines\""},
      {{"convert", "a.bmp", "b.bmp", "--op", "rotate"},
       "operation \"rotate\": write it rotate=ANGLE"},
      {{"convert", "a.bmp", "b.bmp", "--op", "negative=1"},
       "operation \"negative=1\": write it negative"},
      {{"convert", "a.bmp", "b.bmp", "--op", "rotate=1\n0"},
       "operation \"rotate=1\\n0\": the angle is not a number of degrees"},
      {{"convert", "a.bmp", "b.bmp", "--op", "adjust=gamma:1\n"},
       "operation \"adjust=gamma:1\\n\": adjust takes NAME:VALUE pairs (brightness, red, "
       "green, blue, contrast, saturation, hue, gamma), not \"gamma:1\\n\""},
      {{"two\nlines"}, "unknown subcommand \"two\\nlines\""},
      {{"convert", "a.bmp", "b.bmp", "--op", "rotate=ten"},
       "operation \"rotate=ten\": the angle is not a number of degrees"},
      {{"convert", "a.bmp", "b.bmp", "--op", "rotate="},
       "operation \"rotate=\": the angle is not a number of degrees"},
      {{"convert", "a.bmp", "b.bmp", "--op", "adjust=gamma:"},
       "operation \"adjust=gamma:\": adjust takes NAME:VALUE pairs (brightness, red, green, "
       "blue, contrast, saturation, hue, gamma), not \"gamma:\""},
      {{"convert", "a.bmp", "b.bmp", "--op", "resize=-5x10"},
       "operation \"resize=-5x10\": the size is not WIDTHxHEIGHT, for example 640x480"},
      {{"convert", "a.bmp", "b.bmp", "--op", "adjust=gamma:1.5,tint:3"},
       "operation \"adjust=gamma:1.5,tint:3\": adjust takes NAME:VALUE pairs (brightness, red, "
       "green, blue, contrast, saturation, hue, gamma), not \"tint:3\""},
      {{"rotation-series", "a.bmp", "s.bmp"}, "rotation-series needs INPUT, OUTPUT.bmp and --step"},
      {{"rotation-series", "-", "-", "--step", "9"},
       "rotation-series writes files, not standard output (-)"},
      {{"rotation-series", "a.bmp", "s.bmp", "--step", "0"},
       "--step takes a whole number of degrees, not 0"},
  };
  for (const Case& c : cases) {
    auto r = ParseArguments(c.args);
    // An accepted row ends the test, since the next line needs an error to read; a wrong message
    // marks its row and the loop goes on.
    ASSERT_FALSE(r.ok()) << c.message;
    EXPECT_EQ(r.error().message, c.message);
  }
}

TEST(CliArguments, RotationSeriesAcceptsANegativeStep) {
  // "-15" starts with a dash like an option, yet it must be taken as the value of --step. Zero is
  // the step that the table above refuses.
  auto r = Parse({"rotation-series", "a.bmp", "spin.bmp", "--step", "-15"});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->settings.step, -15);
  EXPECT_EQ(r->files[1], "spin.bmp");
}

}  // namespace
}  // namespace pict::cli
