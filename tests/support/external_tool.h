#pragma once
// Runs installed command-line tools for interoperability tests, with their output kept.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pict::testing {

inline bool HaveTool(const std::string& name) {
  return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

struct ToolRun {
  int exitCode = -1;
  std::string out;  // stdout as bytes
  std::string err;
};

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A file of the test's own under the temporary directory, removed with the object.
class TempFile {
 public:
  TempFile(const std::string& name, const std::vector<uint8_t>& bytes)
      : path_(std::filesystem::temp_directory_path() /
              ("pictorine-" + std::to_string(::getpid()) + "-" + name)) {
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  ~TempFile() { std::filesystem::remove(path_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// Runs a shell command line; stdout is kept unless the command line redirects it.
inline ToolRun RunCommand(const std::string& commandLine) {
  const auto base = std::filesystem::temp_directory_path() /
                    ("pictorine-run-" + std::to_string(::getpid()));
  const std::string out = base.string() + ".out";
  const std::string err = base.string() + ".err";
  ToolRun run;
  const int status = std::system(("{ " + commandLine + "; } > " + out + " 2> " + err).c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// `command` with every "{}" replaced by the file's path; stdout and stderr kept apart.
inline ToolRun RunOnFile(std::string command, const TempFile& file) {
  for (size_t at = command.find("{}"); at != std::string::npos; at = command.find("{}", at))
    command.replace(at, 2, file.path());
  return RunCommand(command);
}

}  // namespace pict::testing
