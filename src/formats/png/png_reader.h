#pragma once
// The PNG reader, built on libspng: every colour type and bit depth, interlaced or not, with
// transparency from an alpha channel or a tRNS chunk kept in the pixels' alpha.

#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "core/color.h"
#include "core/result.h"

namespace pict {

struct DecodedPng {
  Bitmap32 pixels;
  uint16_t bitsPerPixel = 0;  // the file's bit depth times its channels: 8 for a palette
  // Some pixels name palette entries the file does not hold; they are black.
  bool damaged = false;
};

// What to do with a picture whose pixels the file cannot wholly give: refuse it, or return it
// marked damaged, for a caller that lets the user choose.
enum class PngDamage { Refuse, Mark };

// Decodes a whole PNG file to pixel words with their alpha (0x00RRGGBB where opaque, so an
// opaque file gives the words it always gave). A tRNS chunk's colour or palette alphas become
// the pixels' alpha; 16-bit samples, alpha among them, are rounded to 8 bits; gamma and
// colour-space chunks are ignored. The size is checked against the program's limits before any
// pixel memory is allocated. An interlaced file is decoded pass by pass into the picture, with no
// copy of the whole image beside it.
Result<DecodedPng> DecodePng(std::span<const uint8_t> bytes, PngDamage damage = PngDamage::Refuse);

}  // namespace pict
