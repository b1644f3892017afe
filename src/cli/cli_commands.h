#pragma once
// The batch tool's commands. Each returns the process exit status: 0 on success, 1 after
// printing one line that names the file and the reason, 2 for a usage error.

#include <iosfwd>

#include "cli/cli_arguments.h"

namespace pict::cli {

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pict::cli
