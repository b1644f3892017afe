#pragma once
// The desktop program's command line, read as Qt programs read theirs: --help and --version
// print on standard output, an unknown option is refused, and the one argument is the picture
// to open, as a path or a file:// URI. Qt's own options (-platform, -display, ...) pass through
// to the application object.

#include <QStringList>
#include <optional>
#include <string>

namespace pict::ui {

struct CommandLineOptions {
  // Set when the program ends at once, with what it prints.
  std::optional<int> exitStatus;
  std::string standardOutput, standardError;
  // The picture to open; none for a blank one.
  std::optional<std::string> fileName;
  // -platform, which chooses the window system whatever the environment says.
  bool platformChosen = false;
};

// Reads `arguments`, the program's name first. A QCoreApplication must exist.
CommandLineOptions ReadCommandLine(const QStringList& arguments);

// Why no window can be shown, as the one line the program ends with; none when it can: a
// display in the environment, or a platform chosen on the command line or in QT_QPA_PLATFORM.
// An X display is also tried, since Qt aborts when it cannot connect. Without this the
// application object would abort.
std::optional<std::string> DisplayProblem(const CommandLineOptions& options);

}  // namespace pict::ui
