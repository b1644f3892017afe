#pragma once
// The batch tool's command line, parsed by the rows of cli_table into plain values. Parsing
// checks every word, operations and their arguments included, before any file is opened:
// opening and writing files is the commands' job. It only looks whether an OUTPUT is its own
// INPUT.

#include <string>
#include <vector>

#include "cli/cli_settings.h"
#include "cli/cli_table.h"
#include "core/result.h"

namespace pict::cli {

// The names --format takes: the save formats in the order of the save dialog, index 1 to 20.
inline constexpr std::string_view kFormatNames =
    "bmp32 bmp24 bmp8 bmp4 bmp1 cur24 cur8 cur4 cur1 gif ico24 ico8 ico4 ico1 jpeg png "
    "webp webp-lossless tiff tiff-uncompressed";

// The name "-" stands for standard input as an INPUT and standard output as an OUTPUT.
inline constexpr std::string_view kStandardStream = "-";
// How messages name them.
inline constexpr const char* kStandardInputName = "(standard input)";
inline constexpr const char* kStandardOutputName = "(standard output)";

struct OperationStep {
  std::string word;      // "resize=640x480"
  CliSettings settings;  // the settings as this operation sees them (SettingRow::ordered)
};

struct CliCommand {
  enum class Kind { Run, Help, Version, ManPage, BashCompletion } kind = Kind::Help;
  const SubcommandRow* subcommand = nullptr;  // Run; Help on one subcommand
  std::vector<std::string> files;             // the words that are not settings, in order
  CliSettings settings;                       // the last value given of each setting
  std::vector<const SettingRow*> given;       // the settings given, in order
  std::vector<OperationStep> operations;      // --op, in order
};

// A usage error's message names the word that is wrong, on one line.
Result<CliCommand> ParseArguments(const std::vector<std::string>& args);

// The format index an output name implies: .bmp 2, .gif 10, .jpg/.jpeg 15, .ico 11, .cur 6,
// .png 16; 0 for any other extension.
int FormatIndexForName(const std::string& path);

// "bmp24" for 2, the --format name of the format.
std::string_view FormatName(int formatIndex);

// The extension a file of that format gets in --output-dir: ".bmp", ".jpg", ...
std::string ExtensionOfFormat(int formatIndex);

// Where --output-dir puts the result of `input`: FOLDER/NAME.EXT, NAME being the input's name
// without its extension.
std::string OutputInFolder(const std::string& folder, const std::string& input, int formatIndex);

// The subcommands' checks, for their rows.
Status CheckInfo(CliCommand& command);
Status CheckConvert(CliCommand& command);
Status CheckRotationSeries(CliCommand& command);

}  // namespace pict::cli
