#pragma once
// The marker segments of a baseline JFIF file, one writer per segment in file order. Every
// multi-byte field is big-endian.

#include <cstdint>
#include <vector>

#include "core/large_buffer.h"
#include "formats/jpeg/huffman_table.h"
#include "formats/jpeg/jpeg_tables.h"

namespace pict::jpeg {

struct FrameLayout;

void WriteStartOfImage(ByteBuffer& out);
void WriteJfifHeader(ByteBuffer& out);
// The luminance table, and for colour pictures the chrominance table after it.
void WriteQuantizationTables(const QuantTable& luminance, const QuantTable* chrominance,
                             ByteBuffer& out);
void WriteStartOfFrame(const FrameLayout& layout, ByteBuffer& out);

// The tables of one image: luminance DC and AC, then chrominance DC and AC for colour.
struct HuffmanSpecs {
  HuffmanSpec lumaDc, lumaAc, chromaDc, chromaAc;
};
void WriteHuffmanTables(const HuffmanSpecs& specs, bool greyscale, ByteBuffer& out);
void WriteStartOfScan(bool greyscale, ByteBuffer& out);
void WriteEndOfImage(ByteBuffer& out);

}  // namespace pict::jpeg
