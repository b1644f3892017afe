/*
 * Turns the batch tool's words into a CliCommand or a usage error that names what is wrong.
 * ParseArguments answers the help, version and similar words itself and hands the rest to
 * ParseSubcommand, which walks the words once, looking options up in the setting table and
 * checking each operation. The subcommand's own check then judges the files and settings together,
 * and may fill in the format. Only after that does each operation get its copy of the settings, so
 * the order of these steps matters.
 */
#include "cli/cli_arguments.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>

#include "cli/selection_operation.h"
#include "cli/word_list.h"
#include "core/file_io.h"
#include "core/message_text.h"
#include "core/translation.h"
#include "formats/save_format.h"

namespace pict::cli {

namespace {

std::string Lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// A lone "-" is no option: it passes as a file name and so reaches the commands as a standard
// stream.
bool IsOption(const std::string& word) {
  return word.size() > 1 && word[0] == '-';
}

// An ordered setting as given, and where: the operations after it see it.
struct OrderedValue {
  // The number of --op words already read, which is also the index of the first operation that
  // sees this value.
  size_t operationsBefore;
  const SettingRow* row;
  std::string value;
};

Status ParseOperation(const std::string& word) {
  const size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const OperationRow* row = FindOperation(name);
  if (!row) return UsageError(Substitute(Tr("Cli", "unknown operation %1"), {QuotedName(word)}));
  // Both sides say "no argument", one for the table's row and one for the word, so a missing '='
  // and an unwanted one are both refused. An '=' with nothing after it passes here, and the row's
  // check gets an empty argument.
  if (row->argument.empty() != (equals == std::string::npos))
    return UsageError(Substitute(Tr("Cli", "operation %1: write it %2"),
                                 {QuotedName(word), OperationForm(*row)}));
  if (row->check) {
    const Status checked = row->check(std::string_view(word).substr(equals + 1));
    if (!checked.ok())
      return UsageError(
          Substitute(Tr("Cli", "operation %1: %2"), {QuotedName(word), checked.error().message}));
  }
  return Status::Ok();
}

// Each operation sees the last values of the whole-command settings, and of the ordered ones
// the value given before it or the default.
void SnapshotOrderedSettings(CliCommand& command, const std::vector<OrderedValue>& ordered) {
  // The base holds the final values, since a whole-command setting counts wherever it stands; the
  // loop below puts ordered settings back to their defaults.
  CliSettings base = command.settings;
  for (const SettingRow& row : SettingRows()) {
    if (row.ordered && !row.defaultText.empty()) (void)row.parse(row.defaultText, base);
  }
  for (size_t k = 0; k < command.operations.size(); ++k) {
    CliSettings seen = base;
    for (const OrderedValue& v : ordered) {
      // Values are replayed in the order given, so the latest one before the operation wins. With
      // an ordered setting given as 1 after the first --op and as 2 after the second, operation 0
      // sees the default, operation 1 sees 1, and operation 2 parses both and keeps 2. The status
      // can be dropped because ParseSubcommand has already parsed the same text without error.
      if (v.operationsBefore <= k) (void)v.row->parse(v.value, seen);
    }
    command.operations[k].settings = std::move(seen);
  }
}

Result<CliCommand> ParseSubcommand(const SubcommandRow& sub, const std::vector<std::string>& args) {
  CliCommand cmd;
  cmd.kind = CliCommand::Kind::Run;
  cmd.subcommand = &sub;
  std::vector<OrderedValue> ordered;
  bool onlyFiles = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // After "--" a word is a file even if it begins with '-'.
    if (onlyFiles || !IsOption(a)) {
      cmd.files.push_back(a);
      continue;
    }
    if (a == "--") {
      onlyFiles = true;
      continue;
    }
    // Help ends the parsing here, before the subcommand's check, so it works without the needed
    // files. A wrong word before it is still reported first.
    if (a == "--help") {
      cmd.kind = CliCommand::Kind::Help;
      return cmd;
    }
    // Only the first '=' splits the word: "--op=resize=640x480" gives the option "--op" and the
    // value "resize=640x480".
    const size_t equals = a.find('=');
    const std::string option = a.substr(0, equals);
    std::optional<std::string> inlineValue;
    if (equals != std::string::npos) inlineValue = a.substr(equals + 1);
    if (option == "--op" && sub.takesOperations) {
      if (!inlineValue && i + 1 >= args.size()) return UsageError(Tr("Cli", "--op needs a value"));
      const std::string word = inlineValue ? *inlineValue : args[++i];
      PICT_TRY(ParseOperation(word));
      // The step's settings stay at their defaults until SnapshotOrderedSettings fills them, as
      // later words can still change the whole-command ones.
      cmd.operations.push_back({word, {}});
      continue;
    }
    const SettingRow* row = FindSetting(option, sub.name);
    if (!row) {
      // An option that exists but not for this subcommand gets a message of its own. That includes
      // --op, which has its own branch above and comes here when the subcommand takes no
      // operations.
      const bool known =
          option == "--op" || std::any_of(SettingRows().begin(), SettingRows().end(),
                                          [&](const SettingRow& r) { return r.option == option; });
      if (known)
        return UsageError(Substitute(Tr("Cli", "%1 does not take %2"), {sub.name, option}));
      return UsageError(Substitute(Tr("Cli", "unknown option %1"), {EscapedName(option)}));
    }
    std::string value;
    // A setting whose row names no value is a switch; its parse function is called with an empty
    // text.
    if (row->value.empty()) {
      if (inlineValue) return UsageError(Substitute(Tr("Cli", "%1 takes no value"), {option}));
    } else if (inlineValue) {
      value = *inlineValue;
    } else {
      if (i + 1 >= args.size())
        return UsageError(Substitute(Tr("Cli", "%1 needs a value"), {option}));
      // The next word is taken whatever it looks like, so a value may begin with '-', and the loop
      // does not see it again as an option or a file.
      value = args[++i];
    }
    PICT_TRY(row->parse(value, cmd.settings));
    cmd.given.push_back(row);
    if (row->ordered) ordered.push_back({cmd.operations.size(), row, value});
  }
  // The check runs before the snapshots because CheckConvert may set the format index, which the
  // operations' copies would otherwise lack.
  if (sub.check) PICT_TRY(sub.check(cmd));
  SnapshotOrderedSettings(cmd, ordered);
  return cmd;
}

// A second read of standard input would find it empty.
Status CheckStandardInputOnce(size_t reads) {
  if (reads > 1) return UsageError(Tr("Cli", "standard input (-) can be read only once"));
  return Status::Ok();
}

size_t StandardStreams(const std::vector<std::string>& names) {
  return static_cast<size_t>(std::count(names.begin(), names.end(), kStandardStream));
}

// How many of the operations paste standard input: each does so on every picture it runs on.
size_t PastesOfStandardInput(const std::vector<OperationStep>& operations) {
  constexpr std::string_view kPaste = "paste=";
  return static_cast<size_t>(
      std::count_if(operations.begin(), operations.end(), [&](const OperationStep& step) {
        // The stored word is parsed again, since a step keeps its text and not the request;
        // "paste=" followed by another file's name does not count.
        if (!step.word.starts_with(kPaste)) return false;
        const auto request = ParsePasteRequest(std::string_view(step.word).substr(kPaste.size()));
        return request && request->file == kStandardStream;
      }));
}

// A result written over its own INPUT loses the picture it came from if anything about the
// command was wrong, so it takes --in-place. Only names that exist can be one file.
Status CheckNotItsOwnInput(const std::string& input, const std::string& output,
                           const CliSettings& s) {
  if (s.inPlace || input == kStandardStream || output == kStandardStream ||
      !SameRegularFile(input, output))
    return Status::Ok();
  return UsageError(
      Substitute(Tr("Cli", "writing %1 would replace its INPUT %2; give --in-place to allow it"),
                 {QuotedName(output), QuotedName(input)}));
}

}  // namespace

int FormatIndexForName(const std::string& path) {
  const size_t dot = path.rfind('.');
  // A dot inside a folder's name starts no extension: in "out.d/picture" a slash follows the last
  // dot, so the result is 0.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return 0;
  const std::string ext = Lowered(path.substr(dot));
  // The format that an OUTPUT's extension chooses: BMP, icons and cursors in 24-bit colour.
  static constexpr std::pair<std::string_view, SaveFormat> kByExtension[] = {
      {".bmp", SaveFormat::Bitmap24},      {".gif", SaveFormat::Gif},
      {".jpg", SaveFormat::Jpeg},          {".jpeg", SaveFormat::Jpeg},
      {".ico", SaveFormat::IconTrueColor}, {".cur", SaveFormat::CursorTrueColor},
      {".png", SaveFormat::Png},           {".webp", SaveFormat::Webp},
      {".tif", SaveFormat::Tiff},          {".tiff", SaveFormat::Tiff}};
  for (const auto& [extension, format] : kByExtension)
    if (ext == extension) return static_cast<int>(format);
  return 0;
}

std::string_view FormatName(int formatIndex) {
  // Format indexes start at 1 and word positions at 0, so 2 picks position 1, "bmp24". The index
  // must already be a real format, not the 0 that means none was chosen.
  return WordAt(kFormatNames, static_cast<size_t>(formatIndex - 1));
}

std::string ExtensionOfFormat(int formatIndex) {
  // The save dialog's first pattern, "*.bmp" of "*.bmp" or "*.tif" of "*.tif;*.tiff", without
  // its star.
  const std::string_view patterns = InfoOf(static_cast<SaveFormat>(formatIndex)).pattern;
  // For "*.tif;*.tiff" the semicolon is at 5, so 4 characters from position 1 give ".tif". Without
  // a semicolon the count is huge and substr stops at the end, giving ".bmp" for "*.bmp".
  return std::string(patterns.substr(1, patterns.find(';') - 1));
}

std::string OutputInFolder(const std::string& folder, const std::string& input, int formatIndex) {
  // Only the last extension is dropped: "in/sun.set.png" written as format 2 into "out" becomes
  // "out/sun.set.bmp".
  return (std::filesystem::path(folder) / std::filesystem::path(input).stem()).string() +
         ExtensionOfFormat(formatIndex);
}

Status CheckInfo(CliCommand& command) {
  if (command.files.empty()) return UsageError(Tr("Cli", "info needs a FILE"));
  return CheckStandardInputOnce(StandardStreams(command.files));
}

Status CheckConvert(CliCommand& command) {
  CliSettings& s = command.settings;
  if (!s.outputDir.empty()) {
    if (command.files.empty()) return UsageError(Tr("Cli", "convert --output-dir needs an INPUT"));
    if (s.formatIndex == 0) return UsageError(Tr("Cli", "convert --output-dir needs --format"));
    if (StandardStreams(command.files) > 0)
      return UsageError(
          Tr("Cli", "convert --output-dir cannot name a result read from standard input (-)"));
    // Every input runs every operation, so one paste from standard input over three inputs makes
    // three reads and is refused, while over a single input it passes.
    PICT_TRY(
        CheckStandardInputOnce(command.files.size() * PastesOfStandardInput(command.operations)));
    // Two inputs of one name in different folders would overwrite each other's result.
    std::set<std::string> outputs;
    for (const std::string& input : command.files) {
      const std::string output = OutputInFolder(s.outputDir, input, s.formatIndex);
      // The names are compared before anything is written: "a/x.png" and "b/x.gif" would share one
      // result, and the second insert fails.
      if (!outputs.insert(output).second)
        return UsageError(
            Substitute(Tr("Cli", "two INPUTs would both be written to %1"), {QuotedName(output)}));
      PICT_TRY(CheckNotItsOwnInput(input, output, s));
    }
    return Status::Ok();
  }
  if (command.files.size() != 2)
    return UsageError(
        Tr("Cli", "convert needs INPUT and OUTPUT, or INPUT... and --output-dir DIR"));
  if (s.jobs > 1) return UsageError(Tr("Cli", "--jobs needs INPUT... and --output-dir DIR"));
  // Only the first file can be read from standard input; "-" as the second is the output and is
  // not counted.
  PICT_TRY(CheckStandardInputOnce((command.files[0] == kStandardStream ? 1 : 0) +
                                  PastesOfStandardInput(command.operations)));
  const std::string& output = command.files[1];
  if (s.formatIndex == 0 && output == kStandardStream)
    return UsageError(Tr("Cli", "writing to standard output (-) needs --format"));
  // A given --format wins over the extension. The index found is stored in the command's settings,
  // where the conversion later reads it.
  if (s.formatIndex == 0) s.formatIndex = FormatIndexForName(output);
  if (s.formatIndex == 0)
    return UsageError(Substitute(Tr("Cli", "cannot tell the format from %1: give --format"),
                                 {QuotedName(output)}));
  return CheckNotItsOwnInput(command.files[0], output, s);
}

Status CheckRotationSeries(CliCommand& command) {
  if (command.files.size() != 2 || !command.settings.step)
    return UsageError(Tr("Cli", "rotation-series needs INPUT, OUTPUT.bmp and --step"));
  // OUTPUT only names the series: each angle is a file of its own.
  if (command.files[1] == kStandardStream)
    return UsageError(Tr("Cli", "rotation-series writes files, not standard output (-)"));
  return CheckStandardInputOnce(StandardStreams(command.files));
}

Result<CliCommand> ParseArguments(const std::vector<std::string>& args) {
  if (args.empty()) return UsageError(Tr("Cli", "no subcommand given"));
  CliCommand cmd;
  const std::string& verb = args[0];
  if (verb == "--help" || verb == "-h" || verb == "help") {
    cmd.kind = CliCommand::Kind::Help;
    // Only the word after the help word is looked at; without one, the subcommand stays null and
    // the general help is meant.
    if (args.size() > 1) {
      cmd.subcommand = FindSubcommand(args[1]);
      if (!cmd.subcommand)
        return UsageError(Substitute(Tr("Cli", "unknown subcommand %1"), {QuotedName(args[1])}));
    }
    return cmd;
  }
  if (verb == "--version") {
    cmd.kind = CliCommand::Kind::Version;
    return cmd;
  }
  if (verb == "--help-man") {
    cmd.kind = CliCommand::Kind::ManPage;
    return cmd;
  }
  if (verb == "--bash-completion") {
    cmd.kind = CliCommand::Kind::BashCompletion;
    return cmd;
  }
  const SubcommandRow* sub = FindSubcommand(verb);
  if (!sub) {
    if (IsOption(verb))
      return UsageError(Substitute(Tr("Cli", "unknown option %1"), {EscapedName(verb)}));
    return UsageError(Substitute(Tr("Cli", "unknown subcommand %1"), {QuotedName(verb)}));
  }
  return ParseSubcommand(*sub, args);
}

}  // namespace pict::cli
