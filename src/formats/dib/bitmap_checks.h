#pragma once
// Checks shared by the BMP, icon and cursor writers before they size their buffers.

#include "core/bitmap32.h"
#include "core/result.h"

namespace pict {

// The image fits the program's limits (which keep every file size far below 2^32) and its
// pixel buffer holds exactly width x height words.
Status CheckWritableImage(const Bitmap32& image);

}  // namespace pict
