// Runs every file under the given folders through the readers the fuzz targets call, so that
// crash cases found by fuzzing stay checked in builds without libFuzzer. A crash or sanitizer
// report fails the run; a reader may refuse any of them.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "fuzz/reader_entry_points.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i], ec)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    if (ec) {
      std::fprintf(stderr, "%s: %s\n", argv[i], ec.message().c_str());
      return 2;
    }
  }
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    auto bytes = pict::ReadWholeFile(path.string());
    if (!bytes.ok()) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), bytes.error().message.c_str());
      return 2;
    }
    pict::fuzz::RunBmp(*bytes);
    pict::fuzz::RunDib(*bytes);
    pict::fuzz::RunClipboardDib(*bytes);
    pict::fuzz::RunIconDirectory(*bytes);
    pict::fuzz::RunIconComposers(*bytes);
    pict::fuzz::RunGif(*bytes);
    pict::fuzz::RunJpeg(*bytes);
    pict::fuzz::RunPng(*bytes);
    pict::fuzz::RunComposedFiles(*bytes);
    pict::fuzz::RunWebp(*bytes);
    pict::fuzz::RunTiff(*bytes);
    pict::fuzz::RunLoadPicture(*bytes);
    pict::fuzz::RunRecoveryCopy(*bytes);
  }
  std::printf("%zu files replayed\n", files.size());
  return files.empty() ? 1 : 0;
}
