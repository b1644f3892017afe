#pragma once
// One picture as the bytes of a save format, with the options of the run: the JPEG and GIF
// settings, the background colour that icons and cursors make transparent, and the cursor hot
// spot. The program's Save and the batch tool both write through it. JPEG and the BMP depths of
// 24 bits and fewer hold no alpha: a picture with transparency is written composed over the
// background colour, and the result says so.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/file_io.h"
#include "core/result.h"
#include "formats/encoded_image.h"
#include "formats/gif/gif_encoder.h"
#include "formats/jpeg/jpeg_encoder.h"
#include "formats/save_format.h"

namespace pict {

struct SaveOptions {
  JpegOptions jpeg;
  GifOptions gif;
  PixelWord background = 0x00FFFFFF;
  int32_t hotspotX = 0;
  int32_t hotspotY = 0;
};

Result<EncodedImage> EncodeForSave(const Bitmap32& source, SaveFormat format,
                                   const SaveOptions& options);

// Whether WriteForSave can hand the file over in pieces, with no buffer of the whole file: a BMP
// at 32 bits, or at 24 bits of an opaque picture (one that needs no composing).
bool SavesInPieces(const Bitmap32& source, SaveFormat format);

// The file EncodeForSave makes, written into `sink` in pieces; only where SavesInPieces.
Status WriteForSave(const Bitmap32& source, SaveFormat format, const ByteSink& sink);

}  // namespace pict
