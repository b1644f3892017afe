// The terminal's progress line for one picture: drawn in place once its time has come, taken
// off before any other line is said, cleared at the end, and never drawn when not shown.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "cli/cli_commands.h"
#include "cli/progress_line.h"
#include "core/parallel.h"

namespace pict::cli {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

TEST(ProgressLineTest, DrawsTheStageAndItsProgressInPlaceAndClearsAtTheEnd) {
  std::ostringstream out, err;
  CliStreams streams(out, err);
  {
    // The test draws the line itself: its own updates would come only after an hour.
    ProgressLine line(streams, "pictorine-cli: big.png", true, milliseconds(0), hours(1));
    line.beginStage("reading");
    line.draw();
    {
      const ScopedProgress progress(&line.token());
      ForEachBlock(4, 1, [](size_t) {});
    }
    line.draw();
    line.beginStage("rotate=30");
    line.draw();
    EXPECT_EQ(err.str(),
              "\rpictorine-cli: big.png: reading\x1b[K"
              "\rpictorine-cli: big.png: reading 100 %\x1b[K"
              "\rpictorine-cli: big.png: rotate=30\x1b[K");
    err.str("");
    // A failure said meanwhile takes the line off the terminal first.
    FailFile(streams, "big.png", false, {ErrorCode::Io, "the disk is full"});
    EXPECT_EQ(err.str(), "\r\x1b[Kpictorine-cli: big.png: the disk is full\n");
    err.str("");
  }
  EXPECT_EQ(err.str(), "");  // nothing drawn since: nothing to clear
}

TEST(ProgressLineTest, NothingIsDrawnBeforeItsTimeOrWhenNotShown) {
  std::ostringstream out, err;
  CliStreams streams(out, err);
  {
    ProgressLine early(streams, "pictorine-cli: a.png", true, hours(1), hours(1));
    early.draw();
  }
  {
    ProgressLine quiet(streams, "pictorine-cli: a.png", false, milliseconds(0), hours(1));
    quiet.draw();
  }
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(streams.progressLine, nullptr);
}

}  // namespace
}  // namespace pict::cli
