#pragma once
// Turns a working image back into pixels, averaging exact pixel areas when the target is
// smaller than the image.

#include <cstdint>
#include <vector>

#include "core/bitmap32.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/parallel_rows.h"

namespace pict {

// Fills `destination` (its width and height are the target size, at least 1 and at most the
// source's interior size; rows in storage order) from the interior cells of `source`. Each
// target pixel is the area-weighted mean of the source cells its footprint covers, partial
// columns and rows weighted by the covered fraction, then converted with YuvToRgb; at equal
// sizes this is a plain conversion of each cell. Fails, writing nothing, when the sizes break
// that rule. The result does not depend on the number of workers.
Status WriteBackFloatImage(const FloatImage& source, Bitmap32& destination,
                           unsigned workers = DefaultWorkerCount());

// The footprint of one target pixel along one axis, in source pixels: an optional partial
// first pixel, a run of whole pixels, and an optional partial last pixel.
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

// The footprints of `target` equal parts of `source` pixels (target <= source).
std::vector<AreaFootprint> AreaFootprints(int32_t source, int32_t target);

// The write-back of an image whose target keeps its height, one row at a time, for callers that
// produce the image's rows only as they go: writing every row gives the same pixels as
// WriteBackFloatImage of the whole image.
class RowWriteBack {
 public:
  // 1 <= targetWidth <= sourceWidth.
  RowWriteBack(int32_t sourceWidth, int32_t targetWidth);
  // `sourceRow` points at interior column 0 of a row; `targetRow` takes targetWidth pixels.
  void write(const YuvCell* sourceRow, uint32_t* targetRow) const;

 private:
  std::vector<AreaFootprint> columns_;
  long double area_;
  bool plain_;
};

}  // namespace pict
