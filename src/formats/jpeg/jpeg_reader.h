#pragma once
// The JPEG reader, built on libjpeg: baseline, extended and progressive files, greyscale,
// YCbCr at any sampling, RGB, and Adobe's CMYK and YCCK.

#include <cstdint>
#include <optional>
#include <span>

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/header_facts.h"
#include "formats/picture_size.h"

namespace pict {

// Every JPEG picture is shown as 24 bits per pixel, a greyscale or CMYK one too.
inline constexpr uint16_t kJpegFileBitDepth = 24;

struct JpegPicture {
  Bitmap32 pixels;
  // Part of the picture could not be read (the file is cut short, or its coded data are
  // corrupt) and libjpeg filled it in. Warnings that lose nothing leave this false.
  bool damaged = false;
};

// Decodes a whole JPEG file to 0x00RRGGBB pixels. Damaged entropy-coded data are decoded as
// far as libjpeg can recover them (it warns and goes on) and the picture is marked damaged;
// any error it cannot recover from, a size over the program's limits, or more than a hundred
// scans refuses the file. Running out of memory throws std::bad_alloc, as every allocation does.
Result<JpegPicture> DecodeJpeg(std::span<const uint8_t> bytes);

// Settled for a file of one scan whose coded data run whole to the end marker, in a colour
// space and sampling that the decoder takes: a cut file, or one of several scans, is judged
// by decoding it.
std::optional<HeaderFacts> JpegHeaderFacts(std::span<const uint8_t> bytes);

// The frame's size, from the markers before the first scan; nothing when libjpeg cannot read
// them.
std::optional<PictureSize> JpegPictureSize(std::span<const uint8_t> bytes);

}  // namespace pict
