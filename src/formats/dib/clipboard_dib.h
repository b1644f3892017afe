#pragma once
// The clipboard's picture: a packed device-independent bitmap, alone or behind a BMP file
// header. Ours is the BMP form of a 40-byte info header (32 bits, uncompressed) followed by the
// selection's rows, bottom-up. Other programs' blocks are untrusted input: every size is
// computed from the header and checked against the block and the program's limits, and
// whatever cannot be read is refused with a message.

#include <cstdint>
#include <span>
#include <vector>

#include "core/bitmap32.h"
#include "core/result.h"

namespace pict {

// The picture as image/bmp: its packed DIB behind a 14-byte file header.
std::vector<uint8_t> EncodeClipboardBmp(const Bitmap32& picture);

// Decodes a packed DIB of 1, 4, 8, 16, 24 or 32 bits, bottom-up or top-down, uncompressed, with
// colour masks, or run-length coded; a biSizeImage of 0 is allowed. A block whose run-length
// data end early is refused, since a paste must not make up pixels.
Result<Bitmap32> DecodeClipboardDib(std::span<const uint8_t> block);

// The image/bmp form: a BMP file, read as DecodeBmp reads one, with the same refusals.
Result<Bitmap32> DecodeClipboardBmp(std::span<const uint8_t> file);

}  // namespace pict
