#pragma once
// Reads one image of an icon or cursor file back into pixels: the colour image and its
// transparency mask, as the desktop draws them. Drawing one is `target = (target AND mask) XOR
// colour` per pixel, so a transparent pixel (mask white, colour black) keeps what lies under it.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/dib/bmp_layout.h"
#include "formats/ico/icon_directory.h"

namespace pict {

struct IconPicture {
  Bitmap32 colour;
  Bitmap32 mask;          // 0x00FFFFFF where the image is transparent, 0 where it is opaque
  uint16_t hotspotX = 0;  // cursors only
  uint16_t hotspotY = 0;
};

// Image `index` of an icon or cursor file. Refuses a damaged directory (as ParseIconDirectory
// does), an index past the last image, a compressed image and an image whose colour rows or
// mask end early.
Result<IconPicture> DecodeIconImage(std::span<const uint8_t> file, size_t index);

// The same, of a file whose directory has been parsed (by ParseIconDirectory, from `file`).
Result<IconPicture> DecodeIconImage(std::span<const uint8_t> file, const IconDirectory& directory,
                                    size_t index);

// The colour image and the mask of one icon image, whose header has been read (by ReadDibLayout,
// from `image`); no hot spot. Refuses a compressed image, one whose height leaves no room for a
// mask, and colour rows or a mask that end early, which `wording` words.
Result<IconPicture> DecodeIconColourAndMask(std::span<const uint8_t> image, const BmpLayout& layout,
                                            const DibWording& wording);

// Draws `icon` with its top-left corner at (x, y) on `target`, clipped to it.
void DrawIconPicture(Bitmap32& target, const IconPicture& icon, int32_t x, int32_t y);

}  // namespace pict
