#include "cli/compose_commands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/composition.h"
#include "cli/cli_arguments.h"
#include "cli/cli_commands.h"
#include "cli/number_list.h"
#include "core/message_text.h"
#include "core/translation.h"

namespace pict::cli {
namespace {

// A GIF frame's screen is painted in the default background colour, white: the menu command
// uses the palette's background, which the batch tool has not got.
constexpr PixelWord kGifScreen = 0x00FFFFFF;

// Adds files[1..] in order and writes the result to files[0]. A refused input is named and
// nothing is written.
int Compose(Composition& composition, const CliCommand& command, CliStreams& streams) {
  const std::string& output = command.files[0];
  for (size_t i = 1; i < command.files.size(); ++i) {
    const Status added = composition.addFile(command.files[i]);
    if (!added.ok()) return FailFile(streams, command.files[i], false, added.error());
  }
  Result<std::vector<uint8_t>> bytes = composition.finish();
  if (!bytes.ok()) return FailFile(streams, output, true, bytes.error());
  const Status written = WriteOutput(output, bytes.value(), command.settings, streams);
  if (!written.ok()) return FailFile(streams, output, true, written.error());
  return 0;
}

}  // namespace

// The refusal names the value given, so that a number too large to read is not taken for 0.
Status ParseDelay(std::string_view value, CliSettings& s) {
  s.delay = ParseWholeNumber(value);
  if (!s.delay || *s.delay < 1 || *s.delay > 65535)
    return UsageError(
        Substitute(Tr("Cli", "--delay takes a number of hundredths from 1 to 65535, not %1"),
                   {QuotedName(value)}));
  return Status::Ok();
}

// Any rate the file's signed 32-bit field holds but 0, which would show a frame forever.
Status ParseRate(std::string_view value, CliSettings& s) {
  s.rate = ParseWholeNumber(value);
  if (!s.rate || *s.rate == 0)
    return UsageError(Substitute(Tr("Cli",
                                    "--rate takes a whole number of sixtieths from "
                                    "-2147483648 to 2147483647 other than 0, not %1"),
                                 {QuotedName(value)}));
  return Status::Ok();
}

Status CheckCompose(CliCommand& command) {
  const std::string_view name = command.subcommand->name;
  if (command.files.size() < 3)
    return UsageError(Substitute(Tr("Cli", "%1 needs OUT and at least two input files"), {name}));
  // The inputs are read by name (an icon library names its icons after them), so standard
  // input cannot be one of them; "-" is left to OUT.
  if (std::find(command.files.begin() + 1, command.files.end(), kStandardStream) !=
      command.files.end())
    return UsageError(
        Substitute(Tr("Cli", "%1 reads its inputs from files, not standard input (-)"), {name}));
  if (name == "animated-gif" && !command.settings.delay)
    return UsageError(Tr("Cli", "animated-gif needs --delay"));
  if (name == "animated-cursor" && !command.settings.rate)
    return UsageError(Tr("Cli", "animated-cursor needs --rate"));
  return Status::Ok();
}

int RunAnimatedGif(const CliCommand& command, CliStreams& streams) {
  const CliSettings& s = command.settings;
  const auto composition =
      ComposeAnimatedGif({static_cast<uint16_t>(*s.delay), s.transparent, s.interlace}, kGifScreen);
  return Compose(*composition, command, streams);
}

int RunMultiIcon(const CliCommand& command, CliStreams& streams) {
  return Compose(*ComposeMultiIcon(), command, streams);
}

int RunIconLibrary(const CliCommand& command, CliStreams& streams) {
  return Compose(*ComposeIconLibrary(), command, streams);
}

int RunAnimatedCursor(const CliCommand& command, CliStreams& streams) {
  const CliSettings& s = command.settings;
  const auto composition = ComposeAnimatedCursor(
      {s.oscillate ? CursorSequence::Oscillate : CursorSequence::Loop, *s.rate});
  return Compose(*composition, command, streams);
}

}  // namespace pict::cli
