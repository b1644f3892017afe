#pragma once
// Writes a rotation series: one 24-bit BMP file per angle, each frame on the same square canvas,
// named after the chosen file with the angle in place of its extension.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/bitmap32.h"
#include "core/file_io.h"
#include "core/parallel.h"
#include "core/result.h"

namespace pict {

// A frame's file that could not be written, and why.
struct FailedFile {
  std::string path;
  Error error;
};

// Both lists in the order written, which groups the angles a quarter turn apart.
struct RotationSeriesReport {
  std::vector<std::string> writtenFiles;
  // Files that could not be written; the other frames are still written.
  std::vector<FailedFile> failedFiles;
};

// Writes the frames for 0, step, 2 step, ... below 360 degrees (only 0 for a step of 360 or
// more, or of 0 or below) beside `chosenPath`: "spin.bmp" gives spin000.bmp, spin015.bmp, ...
// Each file is replaced atomically. Fails before writing anything when the canvas would exceed
// the size limits; running out of memory stops the series with an error. `progress`, if set,
// hears of each file when it is done: its name, how many are done and how many there are.
// `sync` says when a file waits for the disk.
using SeriesProgress = std::function<void(const std::string& path, size_t done, size_t total)>;
Result<RotationSeriesReport> WriteRotationSeries(const Bitmap32& image, int32_t step,
                                                 const std::string& chosenPath,
                                                 unsigned workers = WorkerCount(),
                                                 const SeriesProgress& progress = {},
                                                 SyncPolicy sync = SyncPolicy::Always);

}  // namespace pict
