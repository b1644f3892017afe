/*
 * Prints the tool's documentation as terminal help, a roff manual page and a bash completion
 * script. All three walk the same tables (SubcommandRows, SettingRows, OperationRows), so a new
 * row reaches them without a change here. Terminal text goes through Said for its translation,
 * then through WriteEntry or WriteWrapped for layout; the manual page takes the source wording
 * through Roff, Bold, Italic and Sentence and leaves line filling to roff. Headings are written
 * when a row's group or set of subcommands differs from the last one printed, so the order of the
 * table rows shapes the output.
 */
#include "cli/cli_help.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_settings.h"
#include "cli/word_list.h"
#include "core/translation.h"

namespace pict::cli {
namespace {

// One less than 80, so a full line does not reach the last column of an 80-column terminal.
constexpr size_t kWidth = 79;
// Counted from 0. Settings (indent 2) and operations (indent 4) share it, so their meanings line
// up.
constexpr size_t kTermColumn = 26;

// The subcommands that take a setting, in table order.
std::vector<std::string_view> SubcommandsOf(const SettingRow& row) {
  std::vector<std::string_view> names;
  for (const SubcommandRow& sub : SubcommandRows())
    if (TakesSetting(row, sub.name)) names.push_back(sub.name);
  return names;
}

// An empty value means the option takes no argument, and the term is the option alone. The bash
// completion makes the same test.
std::string SettingTerm(const SettingRow& row) {
  std::string term(row.option);
  if (!row.value.empty()) {
    term += ' ';
    term += row.value;
  }
  return term;
}

// The help speaks the user's language; the manual page, made once when the program is built
// and installed for every user, keeps the English source.
enum class Wording { Source, Translated };

// Pass a whole literal, not a substr of one: Tr gets only the pointer, so it would look up the
// text as far as the literal's NUL.
std::string_view Said(std::string_view source, Wording wording) {
  // The tables' texts are literals, so each view ends in a NUL.
  return wording == Wording::Translated ? std::string_view(Tr("CliHelp", source.data())) : source;
}

// Builds the meaning from separately translated pieces, in a fixed order: meaning, default,
// ordering note, choices. The choices test searches the English row.meaning even when the output
// is translated, so each language gets the same pieces.
std::string SettingMeaning(const SettingRow& row, Wording wording) {
  std::string text(Said(row.meaning, wording));
  if (!row.defaultText.empty())
    text += Substitute(Said(PICT_TR_NOOP("CliHelp", " (default %1)"), wording),
                       {Said(row.defaultText, wording)});
  if (row.ordered)
    text += Said(PICT_TR_NOOP("CliHelp", "; applies to the operations after it"), wording);
  // A value written as a placeholder ("NAME") names the words it takes here, unless the
  // meaning already does.
  if (!row.choices.empty() && row.value.find('|') == std::string_view::npos &&
      row.meaning.find(WordAt(row.choices, 0)) == std::string_view::npos) {
    std::vector<std::string_view> words;
    // WordAt gives an empty word past the last choice, which ends the loop.
    for (size_t i = 0; !WordAt(row.choices, i).empty(); ++i)
      words.push_back(WordAt(row.choices, i));
    text += Substitute(Said(PICT_TR_NOOP("CliHelp", "; %1 is one of %2"), wording),
                       {row.value, JoinedNames(words)});
  }
  return text;
}

// Writes `text` in lines of at most kWidth columns, each starting at column `indent`.
void WriteWrapped(std::ostream& out, std::string_view text, size_t indent, size_t column) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t room = kWidth - indent;
    size_t end = text.size();
    if (end - start > room) {
      // The search includes index start + room itself, so a line may fill the room exactly: with
      // indent 26 the room is 53, and a space at offset 53 gives a line of 53 characters. With no
      // space to break at, the word is cut at the room's end, which keeps the loop moving forward.
      end = text.rfind(' ', start + room);
      if (end == std::string_view::npos || end <= start) end = start + room;
    }
    if (column < indent) out << std::string(indent - column, ' ');
    out << text.substr(start, end - start) << "\n";
    column = 0;
    // The spaces at the break are dropped, so the next line starts at its indent and trailing
    // spaces make no blank line.
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
}

// "  TERM   meaning", the meaning on the next line when the term is too long.
void WriteEntry(std::ostream& out, size_t indent, const std::string& term, std::string_view text) {
  out << std::string(indent, ' ') << term;
  size_t column = indent + term.size();
  // At least two spaces must separate term and meaning. At indent 2 a term of 22 characters still
  // fits (2 + 22 + 2 = 26); one of 23 sends the meaning to the next line.
  if (column + 2 > kTermColumn) {
    out << "\n";
    column = 0;
  }
  WriteWrapped(out, text, kTermColumn, column);
}

// Calls form(text, first) for each of the subcommand's forms.
template <class Form>
void ForEachForm(const SubcommandRow& sub, Form form) {
  std::string_view forms = sub.synopsis;
  bool first = true;
  while (!forms.empty()) {
    // Without a newline, find gives npos and the minimum takes the rest as the last form. The
    // second minimum stops remove_prefix from passing the end: "a\nb" gives "a", then "b", then an
    // empty view. A newline at the very end adds no empty form.
    const size_t end = std::min(forms.find('\n'), forms.size());
    form(forms.substr(0, end), first);
    forms.remove_prefix(std::min(end + 1, forms.size()));
    first = false;
  }
}

// The subcommand's forms, one a line: the first after `lead`, the others under it.
void WriteSynopsis(std::ostream& out, const SubcommandRow& sub, std::string_view lead,
                   std::string_view program) {
  ForEachForm(sub, [&](std::string_view form, bool first) {
    out << (first ? lead : std::string(lead.size(), ' ')) << program << sub.name << " " << form
        << "\n";
  });
}

void WriteOperations(std::ostream& out) {
  out << Tr("CliHelp", "Operations (--op OP, applied in order), as the menus group them:") << "\n";
  // Rows of one group must be adjacent in the table, or the group's heading is printed again.
  std::string_view group;
  for (const OperationRow& row : OperationRows()) {
    if (row.group != group) {
      group = row.group;
      out << "  " << Said(group, Wording::Translated) << ":\n";
    }
    WriteEntry(out, 4, OperationForm(row), Said(row.meaning, Wording::Translated));
  }
}

// The settings that `subcommand` takes (all of them when it is empty), under a heading for
// each set of subcommands that share them.
void WriteSettings(std::ostream& out, std::string_view subcommand) {
  std::string heading;
  for (const SettingRow& row : SettingRows()) {
    // The full set is collected even when help is for one subcommand, so the heading still names
    // the others that share the setting.
    const auto subs = SubcommandsOf(row);
    if (subs.empty() || (!subcommand.empty() && !TakesSetting(row, subcommand))) continue;
    const std::string next =
        row.subcommands == "*" ? std::string(Tr("CliHelp", "Settings of every subcommand:"))
                               : Substitute(Tr("CliHelp", "Settings of %1:"), {JoinedNames(subs)});
    // Compares the finished heading text, so consecutive rows with the same set share one heading.
    if (next != heading) {
      heading = next;
      out << "\n";
      WriteWrapped(out, heading, 0, 0);
    }
    WriteEntry(out, 2, SettingTerm(row), SettingMeaning(row, Wording::Translated));
  }
}

// These four texts are only marked for translation here; Said looks them up when they are printed,
// and the manual page uses them untranslated.
constexpr std::string_view kStreams = PICT_TR_NOOP(
    "CliHelp",
    "A FILE, INPUT or OUTPUT of - is standard input or standard output; writing to standard "
    "output needs --format.");
constexpr std::string_view kSaving = PICT_TR_NOOP(
    "CliHelp",
    "A file is written beside its target, with no name until it is whole where the file system "
    "allows, and then renamed over it: it is never left half-written, and a save that is killed "
    "leaves nothing behind. By default the save waits for the disk when it replaces an existing "
    "file, so that a crash of the system cannot lose the old contents with the new; --no-sync "
    "does not wait.");
// The manual page cuts this text after its first space and uses "PICTORINE_THREADS" as the entry's
// tag, so the variable must stay the first word, followed by a space.
constexpr std::string_view kEnvironment = PICT_TR_NOOP(
    "CliHelp", "PICTORINE_THREADS=N sets the thread limit as --threads does; --threads wins.");
// The manual page drops everything up to the first colon and the space after it, leaving "0 on
// success; ...". Keep that prefix when rewording.
constexpr std::string_view kExitStatus = PICT_TR_NOOP(
    "CliHelp",
    "Exit status: 0 on success; 1 when a file cannot be read, converted or written, with one "
    "line that names it; 2 for a usage error: a word or argument that is wrong, or a point "
    "outside the picture.");

// roff escapes: a backslash and a leading dot or quote.
std::string Roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // A dot or quote at the start of a line would be read as a roff request; \& prints nothing but
  // keeps it from being first. The test looks at the escaped text, where neither character has
  // been changed.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string Bold(std::string_view text) {
  return "\\fB" + Roff(text) + "\\fR";
}

std::string Italic(std::string_view text) {
  return "\\fI" + Roff(text) + "\\fR";
}

// A meaning as a sentence of the page: a capital first letter and a full stop.
std::string Sentence(std::string_view text) {
  std::string s = Roff(text);
  // The cast matters because toupper is undefined for negative char values. A text that starts
  // with an escape has a backslash here and stays as it is.
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  if (!s.empty() && s.back() != '.') s += '.';
  return s;
}

std::string Words(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

}  // namespace

void WriteHelp(std::ostream& out) {
  out << "usage: pictorine-cli SUBCOMMAND ARGUMENTS [SETTINGS] [--op OP]...\n"
         "       pictorine-cli SUBCOMMAND --help\n"
         "       pictorine-cli --help | --version | --help-man | --bash-completion\n\n";
  WriteWrapped(out, Said(kStreams, Wording::Translated), 0, 0);
  WriteWrapped(out, Said(kSaving, Wording::Translated), 0, 0);
  out << "\n" << Tr("CliHelp", "Subcommands:") << "\n";
  for (const SubcommandRow& sub : SubcommandRows()) {
    WriteSynopsis(out, sub, "  ", "");
    WriteWrapped(out, Said(sub.meaning, Wording::Translated), 6, 0);
  }
  WriteSettings(out, {});
  out << "\n";
  WriteOperations(out);
  out << "\n";
  WriteWrapped(out, Said(kEnvironment, Wording::Translated), 0, 0);
  WriteWrapped(out, Said(kExitStatus, Wording::Translated), 0, 0);
}

void WriteSubcommandHelp(std::ostream& out, const SubcommandRow& sub) {
  WriteSynopsis(out, sub, "usage: ", "pictorine-cli ");
  out << "\n";
  std::string sentence(Said(sub.meaning, Wording::Translated));
  // Unlike Sentence, this adds the full stop unconditionally, so a subcommand's meaning is written
  // in the table without one.
  sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  sentence += '.';
  WriteWrapped(out, sentence, 0, 0);
  WriteWrapped(out, Said(kStreams, Wording::Translated), 0, 0);
  WriteSettings(out, sub.name);
  if (sub.takesOperations) {
    out << "\n";
    WriteOperations(out);
  }
}

void WriteManSections(std::ostream& out) {
  out << ".SH SUBCOMMANDS\n";
  for (const SubcommandRow& sub : SubcommandRows()) {
    out << ".TP\n";
    // .TP takes the next line as its tag, and .TQ adds each further form as another tag above the
    // same description.
    ForEachForm(sub, [&](std::string_view form, bool first) {
      if (!first) out << ".TQ\n";
      out << Bold(sub.name) << " " << Roff(form) << "\n";
    });
    out << Sentence(sub.meaning) << "\n";
  }
  out << ".SH SETTINGS\n";
  for (const SettingRow& row : SettingRows()) {
    const auto subs = SubcommandsOf(row);
    if (subs.empty()) continue;
    out << ".TP\n" << Bold(row.option);
    if (!row.value.empty()) out << " " << Italic(row.value);
    out << "\n"
        << Sentence(SettingMeaning(row, Wording::Source)) << " "
        << (row.subcommands == "*" ? std::string("Every subcommand takes it.")
                                   : "Taken by " + Roff(JoinedNames(subs)) + ".")
        << "\n";
  }
  // Built from two literals around Bold, so the option's hyphens are escaped like those of the
  // table entries.
  out << ".SH OPERATIONS\nGiven with " << Bold("--op") << ", applied in the order given.\n";
  std::string_view group;
  for (const OperationRow& row : OperationRows()) {
    if (row.group != group) {
      group = row.group;
      out << ".SS " << Roff(group) << "\n";
    }
    out << ".TP\n" << Bold(std::string(row.name) + (row.argument.empty() ? "" : "="));
    if (!row.argument.empty()) out << Italic(row.argument);
    out << "\n" << Sentence(row.meaning) << "\n";
  }
  out << ".SH ENVIRONMENT\n.TP\n"
      << Bold("PICTORINE_THREADS") << "\n"
      << Sentence(kEnvironment.substr(kEnvironment.find(' ') + 1)) << "\n";
  out << ".SH EXIT STATUS\n" << Sentence(kExitStatus.substr(kExitStatus.find(':') + 2)) << "\n";
}

void WriteManPage(std::ostream& out) {
  out << ".TH PICTORINE\\-CLI 1\n.SH NAME\npictorine\\-cli \\- convert, describe and rotate "
         "pictures in batches\n.SH SYNOPSIS\n";
  for (const SubcommandRow& sub : SubcommandRows()) {
    ForEachForm(sub, [&](std::string_view form, bool) {
      // .br ends the line after each form; otherwise roff would fill the forms into one paragraph.
      out << Bold("pictorine-cli " + std::string(sub.name)) << " " << Roff(form) << "\n.br\n";
    });
  }
  out << ".SH DESCRIPTION\n" << Roff(kStreams) << "\n" << Roff(kSaving) << "\n";
  WriteManSections(out);
}

void WriteBashCompletion(std::ostream& out) {
  std::vector<std::string> subcommands{"--help", "--version"};
  for (const SubcommandRow& sub : SubcommandRows()) subcommands.emplace_back(sub.name);
  std::vector<std::string> operations;
  // The "=" shows that an argument follows. The script tests for it to leave out the space after a
  // lone match, so the argument can be typed at once.
  for (const OperationRow& row : OperationRows())
    operations.push_back(std::string(row.name) + (row.argument.empty() ? "" : "="));

  // The joining loop, traced for "--x 4:4" after a subcommand: the words are --x, 4, :, 4 at
  // indexes 2 to 5. cur grows from "4" to ":4" to "4:4" while cword drops from 5 to 3, so prev is
  // --x and selects the right case.
  out << "# bash completion for pictorine-cli; made by pictorine-cli --bash-completion\n"
         "# The choices of $1 that begin with $2, less the part of $2 up to its last colon,\n"
         "# which bash keeps as words of their own.\n"
         "_pictorine_cli_choose() {\n"
         "  COMPREPLY=($(compgen -W \"$1\" -- \"$2\"))\n"
         "  [[ $2 == *:* ]] && COMPREPLY=(\"${COMPREPLY[@]#\"${2%\"${2##*:}\"}\"}\")\n"
         "}\n"
         "_pictorine_cli() {\n"
         "  # Bash breaks a word at each colon, so 4:4:4 comes as 4 : 4 : 4; its pieces are "
         "joined.\n"
         "  local cword=$COMP_CWORD cur=${COMP_WORDS[COMP_CWORD]}\n"
         "  while [[ $cword -gt 2 && ( ${COMP_WORDS[cword]} == : || ${COMP_WORDS[cword-1]} == : ) "
         "]]; do\n"
         "    cur=${COMP_WORDS[cword-1]}$cur\n"
         "    cword=$((cword - 1))\n"
         "  done\n"
         "  local prev=${COMP_WORDS[cword-1]} sub=${COMP_WORDS[1]} words=\n"
         "  if [[ $cword -eq 1 ]]; then\n"
         "    COMPREPLY=($(compgen -W '"
      << Words(subcommands)
      << "' -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  case $prev in\n"
         "    --op)\n"
         "      COMPREPLY=($(compgen -W '"
      << Words(operations)
      << "' -- \"$cur\"))\n"
         "      [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace\n"
         "      return ;;\n";
  // Only options with a value get a case; after any other word the script goes on to complete
  // option names. The choices are pasted between single quotes, so a choice must not contain one.
  for (const SettingRow& row : SettingRows()) {
    if (row.value.empty()) continue;
    out << "    " << row.option << ") ";
    if (!row.choices.empty())
      out << "_pictorine_cli_choose '" << row.choices << "' \"$cur\"";
    else if (row.option == "--output-dir")
      out << "COMPREPLY=($(compgen -d -- \"$cur\"))";
    else
      out << "COMPREPLY=()";
    out << "; return ;;\n";
  }
  out << "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    case $sub in\n";
  for (const SubcommandRow& sub : SubcommandRows()) {
    std::vector<std::string> options{"--help"};
    if (sub.takesOperations) options.emplace_back("--op");
    for (const SettingRow& row : SettingRows())
      if (TakesSetting(row, sub.name)) options.emplace_back(row.option);
    out << "      " << sub.name << ") words='" << Words(options) << "' ;;\n";
  }
  // An empty COMPREPLY is not the end: -o default makes bash fall back to file names, which serves
  // plain file arguments and values without a list of choices.
  out << "    esac\n"
         "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
         "  fi\n"
         "}\n"
         "complete -o default -F _pictorine_cli pictorine-cli\n";
}

}  // namespace pict::cli
