#pragma once
// The batch tool's commands. Each returns the process exit status: 0 on success, 1 after
// printing one line for each file that failed, naming it and the reason, 2 for a usage error.

#include <iosfwd>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "core/file_io.h"

namespace pict::cli {

class ProgressLine;

struct CliStreams {
  CliStreams(std::ostream& output, std::ostream& errors) : out(output), err(errors) {}
  std::ostream& out;
  std::ostream& err;
  int inputFd = 0;                        // what an INPUT of "-" reads
  int outputFd = -1;                      // where an OUTPUT of "-" goes; -1: into `out`
  bool errIsTerminal = false;             // progress lines are shown only on a terminal
  const char* threadsVariable = nullptr;  // PICTORINE_THREADS, if set
  std::mutex lock;                        // whole lines from files converted at once
  ProgressLine* progressLine = nullptr;   // the line drawn for one picture, under the lock
};

int RunCli(const std::vector<std::string>& args, CliStreams& streams);
// With standard input as "-", the output stream for "-" and no terminal.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "pictorine-cli: x.bmp: No such file or directory", "pictorine-cli: (standard input): ...":
// the one line of a file that failed. Returns 1.
int FailFile(CliStreams& streams, const std::string& path, bool output, const Error& e);

// How a result replaces a file: only a replaced file waits for the disk, as the input is still
// on disk, and none does with --no-sync.
SyncPolicy SyncPolicyOf(const CliSettings& settings);

// Writes a result to `path`, atomically, or to standard output when it is "-".
Status WriteOutput(const std::string& path, std::span<const uint8_t> bytes,
                   const CliSettings& settings, CliStreams& streams);

// The subcommands, for their rows.
int RunInfo(const CliCommand& command, CliStreams& streams);
int RunConvert(const CliCommand& command, CliStreams& streams);
int RunRotationSeries(const CliCommand& command, CliStreams& streams);

}  // namespace pict::cli
