#pragma once
// The save formats this family writes: BMP at every depth, icons and cursors. GIF and JPEG
// have encoders of their own.

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/encoded_image.h"
#include "formats/ico/icon_writer.h"
#include "formats/save_format.h"

namespace pict {

// The file for a BMP, icon or cursor format. For icons and cursors the transparent colour and
// hot spot come from `iconOptions`, the file type from the format. GIF and JPEG are refused.
Result<EncodedImage> EncodeBitmapFormat(const Bitmap32& image, SaveFormat format,
                                        const IconFileOptions& iconOptions);

}  // namespace pict
