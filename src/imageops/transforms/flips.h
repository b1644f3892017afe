#pragma once
// Mirror images in place. Both leave the middle column or row of an odd size where it is.

#include "core/bitmap32.h"

namespace pict {

// Exchanges pixel i and pixel width - 1 - i in every row.
void FlipHorizontal(Bitmap32& image);

// Exchanges the top and bottom rows, then the next pair inwards, and so on.
void FlipVertical(Bitmap32& image);

}  // namespace pict
