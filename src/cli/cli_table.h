#pragma once
// The batch tool's words in one table: its subcommands, its settings with their defaults, and
// its image operations with their argument forms, grouped as the menus group them. The parser,
// --help, the manual page and the shell completion are all made from these rows, so none of
// them can leave a word out or describe one that is not there.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace pict::cli {

struct CliCommand;
struct CliSettings;
struct CliStreams;
struct OperationContext;

// Stores a setting's value. A switch gets an empty value.
using SettingParse = Status (*)(std::string_view value, CliSettings& settings);
// Checks the words of a parsed command that no single setting can check (how many files, a
// setting one needs); a refusal is a usage error.
using SubcommandCheck = Status (*)(CliCommand& command);
// Runs a parsed command; returns the exit status.
using SubcommandRun = int (*)(const CliCommand& command, CliStreams& streams);
// Checks an operation's argument before any file is read; a refusal is a usage error.
using OperationCheck = Status (*)(std::string_view argument);
// Applies an operation whose argument passed its check.
using OperationRun = Status (*)(OperationContext& context, std::string_view argument);

struct SubcommandRow {
  std::string_view name;      // "convert"
  std::string_view synopsis;  // what follows the name: "INPUT OUTPUT [SETTINGS] [--op OP]..."
  std::string_view meaning;   // one line
  bool takesOperations;       // --op
  SubcommandCheck check;      // nullptr: any number of words
  SubcommandRun run;
};

struct SettingRow {
  std::string_view option;       // "--quality"
  std::string_view value;        // "N"; empty for a switch
  std::string_view defaultText;  // "90"; empty when there is none to show
  std::string_view meaning;      // one line
  std::string_view subcommands;  // the subcommands that take it, space-separated; "*": all
  std::string_view choices;      // the words it takes, space-separated, for the completion
  // The --format names of the outputs it is for, space-separated; empty: it is for every output.
  // Given for another, it is ignored with a warning.
  std::string_view formats;
  // The setting applies to the operations after it on the command line, as a drawing colour
  // does; an operation sees the value given before it, or the default, which must then be a
  // value that `parse` takes.
  bool ordered;
  SettingParse parse;
};

struct OperationRow {
  std::string_view group;     // the menu it comes from
  std::string_view name;      // "rotate": the word before "=", or the whole word
  std::string_view argument;  // "ANGLE"; empty when it takes none
  std::string_view meaning;   // one line
  OperationCheck check;       // nullptr: any argument
  OperationRun run;
};

std::span<const SubcommandRow> SubcommandRows();
std::span<const SettingRow> SettingRows();
std::span<const OperationRow> OperationRows();

// "rotate=ANGLE", "negative": how the operation is written.
std::string OperationForm(const OperationRow& row);

// The row of that name, or nullptr.
const SubcommandRow* FindSubcommand(std::string_view name);
const OperationRow* FindOperation(std::string_view name);
// The setting `option` that `subcommand` takes, or nullptr.
const SettingRow* FindSetting(std::string_view option, std::string_view subcommand);
bool TakesSetting(const SettingRow& row, std::string_view subcommand);

}  // namespace pict::cli
