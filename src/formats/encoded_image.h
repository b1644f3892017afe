#pragma once
// What every single-picture encoder hands back: the whole file, and the bit depth the document
// keeps as its file bit depth once the file is saved.

#include "core/large_buffer.h"

namespace pict {

struct EncodedImage {
  ByteBuffer bytes;
  // The depth a BMP, icon, cursor or PNG file was written at. 0 for GIF and JPEG, whose saves
  // leave the document's depth as it was.
  int fileBitDepth = 0;
  // Set by a save to a format without alpha when the picture had transparency and was written
  // composed over the background colour, so that the user can be told.
  bool transparencyReplaced = false;
};

}  // namespace pict
