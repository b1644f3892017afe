// pictorine-cli: converts, describes and rotates pictures with the program's own core.

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "core/file_io.h"

int main(int argc, char** argv) {
  pict::IgnoreSignalsOfFailedWrites();
  return pict::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
