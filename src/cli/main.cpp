// pictorine-cli: converts, describes and rotates pictures with the program's own core.

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "core/file_io.h"
#include "core/translation.h"

int main(int argc, char** argv) {
  pict::IgnoreSignalsOfFailedWrites();
  // The system's own reasons (strerror) in the user's language too, where its locale is
  // installed; numbers keep the C locale's form, which the tool's output is defined in.
  std::setlocale(LC_MESSAGES, "");
  pict::SetLanguage(pict::LanguageFromEnvironment());
  pict::cli::CliStreams streams(std::cout, std::cerr);
  streams.inputFd = STDIN_FILENO;
  streams.outputFd = STDOUT_FILENO;
  streams.errIsTerminal = ::isatty(STDERR_FILENO) == 1;
  streams.threadsVariable = std::getenv("PICTORINE_THREADS");
  return pict::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), streams);
}
