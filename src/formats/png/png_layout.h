#pragma once
// What the readers that meet PNG data know of it before any decoding: the signature that begins
// every file, the header chunk's fields that follow it, and the samples per pixel of each
// colour type. Used where a file's kind or shape is needed without decoding it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace pict {

inline constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                         '\r', '\n', 0x1A, '\n'};

// Deflate codes at most 258 bytes in a 2-bit code (about 1032 to 1); a file smaller than its
// image data at this ratio cannot hold them, and is refused before the pixels are allocated.
inline constexpr uint64_t kMaxPngDeflateRatio = 1100;

// A chunk's length, type and CRC around its data.
inline constexpr size_t kPngChunkFraming = 12;
// PNG's own bound on a chunk's length.
inline constexpr uint32_t kMaxPngChunkLength = 0x7FFFFFFFu;

bool StartsWithPngSignature(std::span<const uint8_t> bytes);

// The first fields of the header chunk, as the file states them, unchecked.
struct PngHeaderFields {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t bitDepth = 0;
  uint8_t colourType = 0;
};

// The header chunk's fields of a file that begins with the signature and then, as every PNG
// file must, the header chunk; nothing when the bytes end before the colour type.
std::optional<PngHeaderFields> ReadPngHeaderFields(std::span<const uint8_t> file);

// The samples per pixel of a colour type: 1 for grey and palette, 2 for grey with alpha, 3 for
// truecolour, 4 for truecolour with alpha, and 0 for a type PNG does not define.
uint32_t PngChannelsOf(uint8_t colourType);

}  // namespace pict
