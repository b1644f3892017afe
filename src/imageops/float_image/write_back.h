#pragma once
// Turns a working image back into pixels, averaging exact pixel areas when the target is
// smaller than the image.

#include <cstdint>
#include <vector>

#include "core/bitmap32.h"
#include "core/parallel.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"

namespace pict {

// Fills `destination` (its width and height are the target size, at least 1 and at most the
// source's interior size; rows in storage order) from the interior cells of `source`. Each
// target pixel is the area-weighted mean of the source cells its footprint covers, partial
// columns and rows weighted by the covered fraction, then converted with YuvToRgb; at equal
// sizes this is a plain conversion of each cell. Fails, writing nothing, when the sizes break
// that rule. The result does not depend on the number of workers.
Status WriteBackFloatImage(const FloatImage& source, Bitmap32& destination,
                           unsigned workers = WorkerCount());

// The footprint of one target pixel along one axis, in source pixels: an optional partial
// first pixel, a run of whole pixels, and an optional partial last pixel. Target pixel i of
// `target` covers i * source / target to (i + 1) * source / target.
struct AreaFootprint {
  bool hasFirst = false;
  int32_t first = 0;
  long double firstCoverage = 0.0L;
  int32_t wholeBegin = 0;
  int32_t wholeEnd = 0;  // exclusive
  bool hasLast = false;
  int32_t last = 0;
  long double lastCoverage = 0.0L;
};

// The write-back one target row at a time, for callers that make the source rows only as they
// go: target row j reads the source rows firstRow(j) .. endRow(j) - 1 and nothing else.
// Writing every row gives the pixels of WriteBackFloatImage; that function uses it too.
class AreaWriteBack {
 public:
  // 1 <= targetWidth <= sourceWidth and 1 <= targetHeight <= sourceHeight.
  AreaWriteBack(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                int32_t targetHeight);

  int32_t targetWidth() const { return static_cast<int32_t>(columns_.size()); }
  int32_t firstRow(int32_t j) const;
  int32_t endRow(int32_t j) const;
  // The most source rows any target row reads.
  int32_t maxRowsPerTarget() const;

  // Writes target row j. rows[k] points at interior column 0 of source row firstRow(j) + k.
  void writeRow(int32_t j, const YuvCell* const* rows, uint32_t* out) const;

  // The same row's mean cells before their conversion into pixels, for the resample with
  // transparency, which divides them by their alpha first.
  struct MeanCell {
    long double y, u, v;
  };
  void averageRow(int32_t j, const YuvCell* const* rows, MeanCell* out) const;

 private:
  std::vector<AreaFootprint> columns_;
  std::vector<AreaFootprint> rows_;
  long double area_;
  bool plain_;
  // Every column footprint covers whole pixels only, and the area is a double.
  bool wholeColumns_;
};

}  // namespace pict
