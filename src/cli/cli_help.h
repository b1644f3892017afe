#pragma once
// What the batch tool says about itself, all made from the rows of cli_table: --help, the help
// of one subcommand, the manual page and the bash completion script.

#include <iosfwd>

#include "cli/cli_table.h"

namespace pict::cli {

// Every subcommand, every setting with its default, every operation with its argument form.
void WriteHelp(std::ostream& out);
// One subcommand: its forms, its settings and, if it takes them, the operations.
void WriteSubcommandHelp(std::ostream& out, const SubcommandRow& subcommand);

// The manual page pictorine-cli(1) in roff (`pictorine-cli --help-man`).
void WriteManPage(std::ostream& out);
// Its sections from SUBCOMMANDS to EXIT STATUS, without the title, NAME and SYNOPSIS, for a
// page that describes the batch tool among other things.
void WriteManSections(std::ostream& out);

// A bash completion script for subcommands, options, their words and operation names.
void WriteBashCompletion(std::ostream& out);

}  // namespace pict::cli
