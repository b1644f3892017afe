// Times a whole rotation series written to a scratch folder:
//   series_bench <file.bmp> <step> <folder>
// Prints the total wall time and the time per frame in seconds.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/rotation_series_writer.h"
#include "support/bench_picture.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <file.bmp> <step> <folder>\n", argv[0]);
    return 2;
  }
  const auto picture = pict::bench::ReadPicture(argv[1]);
  if (!picture.ok()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], picture.error().message.c_str());
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto report = pict::WriteRotationSeries(picture.value(), std::atoi(argv[2]),
                                                std::string(argv[3]) + "/frame.bmp");
  const auto stop = std::chrono::steady_clock::now();
  if (!report.ok()) {
    std::fprintf(stderr, "%s\n", report.error().message.c_str());
    return 1;
  }
  for (const auto& failed : report->failedFiles)
    std::fprintf(stderr, "%s: %s\n", failed.path.c_str(), failed.error.message.c_str());
  const double seconds = std::chrono::duration<double>(stop - start).count();
  const size_t frames = report->writtenFiles.size() + report->failedFiles.size();
  std::printf("%.3f %zu %.3f\n", seconds, frames, seconds / static_cast<double>(frames));
  return 0;
}
