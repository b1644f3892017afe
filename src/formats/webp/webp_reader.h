#pragma once
// The WebP reader, built on libwebp: lossy and lossless pictures, with or without alpha. Of an
// animated file, the first frame is read, placed on the animation's canvas.

#include <cstdint>
#include <optional>
#include <span>

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/header_facts.h"
#include "formats/picture_size.h"

namespace pict {

struct DecodedWebp {
  Bitmap32 pixels;  // alpha kept, as the pixel word carries it
  bool lossless = false;
  bool hasAlpha = false;
};

// True when the bytes begin as a WebP file: "RIFF", a length, "WEBP".
bool StartsAsWebp(std::span<const uint8_t> bytes);

// The canvas size the file's headers state, or nothing when they cannot be read.
std::optional<PictureSize> WebpPictureSize(std::span<const uint8_t> bytes);

struct WebpHeaderFacts {
  HeaderFacts header;
  bool lossless = false;
};

// Settled for a still picture whose headers state no alpha, when the file holds as many bytes
// as its RIFF header says: a file cut short is decoded to say so.
std::optional<WebpHeaderFacts> ReadWebpHeaderFacts(std::span<const uint8_t> bytes);

// The size is checked against the program's limits before any pixel memory is allocated.
Result<DecodedWebp> DecodeWebp(std::span<const uint8_t> bytes);

}  // namespace pict
