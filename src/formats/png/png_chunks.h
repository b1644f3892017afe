#pragma once
// The framing of a PNG file: the signature, then chunks of a big-endian length, a four-letter
// type, the data and a CRC-32 of type and data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/large_buffer.h"
#include "formats/png/png_layout.h"

namespace pict {

void PutBigEndian32(uint8_t* at, uint32_t value);

// The CRC of a chunk framed in place at `chunk`: its length field is read to find its data,
// and the CRC goes after the data.
void SealPngChunk(uint8_t* chunk);

// Appends a whole chunk of type `type` (four letters) and data `data`.
void AppendPngChunk(ByteBuffer& file, std::string_view type, std::span<const uint8_t> data);

}  // namespace pict
