#pragma once
// The resize computed one target row at a time. Each block of target rows makes the rows of
// the working images it needs as it goes and keeps only the last few in small rings, instead
// of holding whole working images: the build, the horizontal and the vertical enlargement and
// the write-back run as one pipeline. The arithmetic is that of BuildFloatImage,
// EnlargeFloatImage and WriteBackFloatImage, so the pixels are those of the stages run one
// after another over whole images.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/parallel.h"
#include "core/result.h"

namespace pict {

// Whether StreamResize takes this resize: every case except reductions whose target rows each
// span so many source rows that the rings would hold much of the picture.
bool CanStreamResize(int32_t sourceHeight, int32_t targetHeight);

// Returns `source` resized to targetWidth x targetHeight (both at least 1): each axis that
// grows is enlarged by the smallest whole factor that reaches the target, then the area
// average takes it down to the target. Fails for an empty or inconsistent bitmap, a resize
// CanStreamResize refuses, or memory that cannot be had. The result does not depend on the
// number of workers. A picture with transparency runs two pipelines side by side, its
// premultiplied cells and its alpha, and gives the pixels of ResizeWithAlpha.
Result<Bitmap32> StreamResize(const Bitmap32& source, int32_t targetWidth, int32_t targetHeight,
                              unsigned workers = WorkerCount());

}  // namespace pict
