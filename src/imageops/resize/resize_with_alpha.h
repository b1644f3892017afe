#pragma once
// The resize of a picture with transparency: the same stages as the opaque resize, run over
// the colour cells premultiplied by their alpha and over the alpha beside them.

#include "core/bitmap32.h"
#include "core/parallel.h"
#include "core/result.h"

namespace pict {

// Fills `resized` (its size is the target's, at least 1 x 1) with `source` scaled to it:
// premultiplied cells (PremultipliedYuv) and alpha fractions are enlarged and area-averaged
// as the opaque resize does its cells, and each target pixel is UnpremultipliedPixel of the
// two. Where every contributing pixel is opaque the pixel is the opaque resize's. Fails,
// writing nothing, on a source without pixels or when the memory cannot be had. The result
// does not depend on the number of workers.
Status ResizeWithAlpha(const Bitmap32& source, Bitmap32& resized, unsigned workers = WorkerCount());

}  // namespace pict
