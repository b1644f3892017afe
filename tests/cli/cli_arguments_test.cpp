#include <gtest/gtest.h>

#include "cli/cli_arguments.h"

namespace pict::cli {
namespace {

Result<CliCommand> Parse(std::vector<std::string> args) {
  return ParseArguments(args);
}

TEST(CliArguments, ConvertTakesItsFormatFromTheOutputName) {
  struct Case {
    const char* output;
    int format;
  };
  for (const Case& c : {Case{"a.bmp", 2}, Case{"a.GIF", 10}, Case{"a.jpg", 15}, Case{"a.jpeg", 15},
                        Case{"a.ico", 11}, Case{"a.cur", 6}, Case{"a.PNG", 16}}) {
    auto r = Parse({"convert", "in.bmp", c.output});
    ASSERT_TRUE(r.ok()) << c.output;
    EXPECT_EQ(r->convert.formatIndex, c.format) << c.output;
  }
  EXPECT_FALSE(Parse({"convert", "in.bmp", "out.tif"}).ok());
  EXPECT_EQ(Parse({"convert", "in.bmp", "out.tif", "--format", "ico4"})->convert.formatIndex, 13);
  EXPECT_EQ(Parse({"convert", "in.bmp", "out", "--format", "png"})->convert.formatIndex, 16);
}

TEST(CliArguments, ConvertOptions) {
  auto r = Parse({"convert", "in.gif", "out.jpg", "--quality", "75", "--sampling", "4:4:4",
                  "--grey", "--background", "00FF80", "--hotspot", "5,7", "--op", "rotate-90",
                  "--op", "negative", "--fill", "top-left"});
  ASSERT_TRUE(r.ok()) << r.error().message;
  const ConvertRequest& c = r->convert;
  EXPECT_EQ(c.quality, 75);
  EXPECT_TRUE(c.sampling444);
  EXPECT_TRUE(c.grey);
  EXPECT_EQ(c.background, 0x0000FF80u);
  EXPECT_EQ(c.hotspotX, 5);
  EXPECT_EQ(c.hotspotY, 7);
  ASSERT_EQ(c.operations.size(), 2u);
  EXPECT_EQ(c.operations[0].text, "rotate-90");
  EXPECT_EQ(c.operations[1].text, "negative");
  EXPECT_FALSE(c.operations[1].paint);
  EXPECT_TRUE(c.fillTopLeft);
}

TEST(CliArguments, UsageErrorsNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command \"frobnicate\""},
      {{"info"}, "info needs exactly one FILE"},
      {{"convert", "a.bmp"}, "convert needs INPUT and OUTPUT"},
      {{"convert", "a.bmp", "b.bmp", "--quality", "101"}, "--quality takes a number from 0 to 100"},
      {{"convert", "a.bmp", "b.bmp", "--quality"}, "--quality needs a value"},
      {{"convert", "a.bmp", "b.bmp", "--sampling", "4:2:0"}, "--sampling takes 4:1:1 or 4:4:4"},
      {{"convert", "a.bmp", "b.bmp", "--hotspot", "300,1"},
       "--hotspot takes X,Y with each from 0 to 255"},
      {{"convert", "a.bmp", "b.bmp", "--hotspot", "5"},
       "--hotspot takes X,Y with each from 0 to 255"},
      {{"convert", "a.bmp", "b.bmp", "--hotspot", "5,y"},
       "--hotspot takes X,Y with each from 0 to 255"},
      {{"convert", "a.bmp", "b.bmp", "--background", "red"}, "--background takes a colour RRGGBB"},
      {{"convert", "a.bmp", "b.bmp", "--format", "tiff"}, "unknown format \"tiff\""},
      {{"convert", "a.bmp", "b.bmp", "--bogus"}, "unknown option --bogus"},
      {{"convert", "a.bmp", "b\n.tif"}, "cannot tell the format from \"b\\n.tif\": give --format"},
      {{"rotation-series", "a.bmp", "s.bmp"}, "rotation-series needs INPUT, OUTPUT.bmp and --step"},
      {{"rotation-series", "a.bmp", "s.bmp", "--step", "0"},
       "--step takes a whole number of degrees, not 0"},
  };
  for (const Case& c : cases) {
    auto r = ParseArguments(c.args);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message, c.message);
  }
}

TEST(CliArguments, RotationSeriesAcceptsANegativeStep) {
  auto r = Parse({"rotation-series", "a.bmp", "spin.bmp", "--step", "-15"});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->series.step, -15);
  EXPECT_EQ(r->series.output, "spin.bmp");
}

}  // namespace
}  // namespace pict::cli
