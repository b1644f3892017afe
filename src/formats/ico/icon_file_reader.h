#pragma once
// Opening an icon or cursor file as a picture: the one image a viewer shows of it (the largest,
// then the deepest, then the first), with its transparency in the pixels' alpha.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/bitmap32.h"
#include "core/color.h"
#include "core/result.h"
#include "formats/ico/icon_directory.h"
#include "formats/picture_size.h"

namespace pict {

struct CursorHotSpot {
  uint16_t x = 0;
  uint16_t y = 0;
};

struct OpenedIcon {
  Bitmap32 pixels;
  uint16_t bitCount = 0;  // the image's own bits per pixel
  IconFileType type = IconFileType::Icon;
  uint16_t hotspotX = 0;  // cursors only; on the image
  uint16_t hotspotY = 0;
  // The hot spot the file gives, where it lay off the image and was moved onto its nearest pixel.
  std::optional<CursorHotSpot> fileHotspot = std::nullopt;
};

// The index of the image with the most pixels; among those, the most bits per pixel; among
// those, the first. Sizes and depths come from each image's own header where it can be read (a
// directory's fields are often wrong), and from its directory entry otherwise.
size_t LargestIconImage(std::span<const uint8_t> file, const IconDirectory& directory);

// The size of the image DecodeIconFile decodes, from its header (or, failing that, its
// directory entry).
PictureSize LargestIconImageSize(std::span<const uint8_t> file, const IconDirectory& directory);

// Decodes the largest image of an icon or cursor file whose directory has been parsed (by
// ParseIconDirectory, from `file`). A 32-bit image with alpha, and an image stored as PNG, keep
// their alpha; in other images, the pixels the mask leaves out are transparent and the rest
// opaque.
Result<OpenedIcon> DecodeIconFile(std::span<const uint8_t> file, const IconDirectory& directory);

}  // namespace pict
