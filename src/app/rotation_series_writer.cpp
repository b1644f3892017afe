/*
 * Renders an image at each angle of a series and saves every frame as a BMP of its own. A frame
 * that cannot be encoded ends the series, while a file that cannot be written is only noted in the
 * report.
 */
#include "app/rotation_series_writer.h"

#include <vector>

#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "imageops/rotation_series/rotation_series.h"
#include "imageops/rotation_series/series_layout.h"

namespace pict {

Result<RotationSeriesReport> WriteRotationSeries(const Bitmap32& image, int32_t step,
                                                 const std::string& chosenPath, unsigned workers,
                                                 const SeriesProgress& progress, SyncPolicy sync) {
  Result<RotationSeries> series = RotationSeries::Prepare(image, workers);
  PICT_TRY(series);
  RotationSeriesReport report;
  const std::vector<uint32_t> angles = RotationSeriesAngles(step);
  PICT_TRY(series->renderFrames(angles, [&](uint32_t degrees, const Bitmap32& frame) -> Status {
    Result<EncodedImage> file = EncodeBmp(frame, 24);
    PICT_TRY(file);
    const std::string path = RotationSeriesFileName(chosenPath, degrees);
    const Status written = WriteFileAtomically(path, file->bytes, sync);
    if (written.ok()) {
      report.writtenFiles.push_back(path);
    } else {
      // The callback still returns Ok after this, because an error status would stop renderFrames
      // and lose the remaining angles.
      report.failedFiles.push_back({path, written.error()});
    }
    // Failed files count as done, so the count reaches the total even when some could not be
    // written.
    if (progress)
      progress(path, report.writtenFiles.size() + report.failedFiles.size(), angles.size());
    return Status::Ok();
  }));
  return report;
}

}  // namespace pict
