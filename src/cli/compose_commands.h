#pragma once
// The composers of the batch tool: animated-gif, multi-icon, icon-library and animated-cursor
// put the files after OUT into one file, written whole or not at all. Their settings, their
// check and their run functions, for the rows of cli_table.

#include <string_view>

#include "core/result.h"

namespace pict::cli {

struct CliCommand;
struct CliSettings;
struct CliStreams;

// --delay: hundredths of a second, 1 to 65535. --rate: sixtieths of a second, not 0.
Status ParseDelay(std::string_view value, CliSettings& s);
Status ParseRate(std::string_view value, CliSettings& s);

// OUT and at least two inputs, and the timing the animations need.
Status CheckCompose(CliCommand& command);

int RunAnimatedGif(const CliCommand& command, CliStreams& streams);
int RunMultiIcon(const CliCommand& command, CliStreams& streams);
int RunIconLibrary(const CliCommand& command, CliStreams& streams);
int RunAnimatedCursor(const CliCommand& command, CliStreams& streams);

}  // namespace pict::cli
