#pragma once
// The GIF reader. It checks the block structure of the whole file and turns its first image
// into a picture the size of the logical screen: painted with the editor's background colour,
// then with the image's pixels at the image's position. The transparent index gives
// transparent pixels; later images of an animation are not decoded.

#include <cstdint>
#include <optional>
#include <span>

#include "core/bitmap32.h"
#include "core/color.h"
#include "core/result.h"
#include "formats/header_facts.h"
#include "formats/picture_size.h"

namespace pict {

// A GIF picture's bits per pixel, as the status bar shows it: its colours are indices.
inline constexpr uint16_t kGifFileBitDepth = 8;

// Decodes the first image of a GIF file held in `bytes`. Pixels of the image rectangle that
// fall outside the logical screen are dropped; pixels the data stream does not reach keep the
// background colour, and a first image 0 pixels wide or high leaves the whole screen in it.
// Indices beyond the colour tables show black. The screen's size is checked against the
// limits once the blocks have been walked, so a file cut before its first image is reported
// as truncated whatever size it claims.
Result<Bitmap32> DecodeGif(std::span<const uint8_t> bytes, PixelWord background);

// Settled when the block structure is whole and the first image has no transparent index: its
// pixels are then the image's colours over the opaque background.
std::optional<HeaderFacts> GifHeaderFacts(std::span<const uint8_t> bytes);

// The logical screen's size, the size of the picture DecodeGif gives; nothing when the file is
// shorter than its header.
std::optional<PictureSize> GifScreenSize(std::span<const uint8_t> bytes);

}  // namespace pict
