// pictorine-cli: converts, describes and rotates pictures with the program's own core.

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "core/file_io.h"

// Gathers the standard streams, their descriptors and the thread setting for RunCli, passes it the
// arguments without the program's name, and returns its result as the exit status of the process.
int main(int argc, char** argv) {
  pict::IgnoreSignalsOfFailedWrites();
  pict::cli::CliStreams streams(std::cout, std::cerr);
  streams.inputFd = STDIN_FILENO;
  streams.outputFd = STDOUT_FILENO;
  streams.errIsTerminal = ::isatty(STDERR_FILENO) == 1;
  streams.threadsVariable = std::getenv("PICTORINE_THREADS");
  return pict::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), streams);
}
