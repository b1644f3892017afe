#include "formats/jpeg/jpeg_markers.h"

#include <array>

#include "formats/jpeg/frame_layout.h"

namespace pict::jpeg {
namespace {

// Marker codes (T.81 table B.1), each written after a 0xFF byte.
constexpr uint8_t kMarkerPrefix = 0xFF;
constexpr uint8_t kSoi = 0xD8;
constexpr uint8_t kApp0 = 0xE0;
constexpr uint8_t kDqt = 0xDB;
constexpr uint8_t kSof0 = 0xC0;  // baseline sequential DCT
constexpr uint8_t kDht = 0xC4;
constexpr uint8_t kSos = 0xDA;
constexpr uint8_t kEoi = 0xD9;

// Component ids and table selectors used throughout the frame and the scan.
constexpr uint8_t kLumaId = 1, kCbId = 2, kCrId = 3;
constexpr uint8_t kLumaTable = 0, kChromaTable = 1;

void PutMarker(uint8_t code, ByteBuffer& out) {
  out.push_back(kMarkerPrefix);
  out.push_back(code);
}
void PutU16(uint32_t value, ByteBuffer& out) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}
// A segment's length field counts itself and the content, not the marker.
constexpr uint32_t SegmentLength(uint32_t contentBytes) {
  return 2 + contentBytes;
}

// The JFIF 1.01 APP0 content: identifier, version, density in dots per inch, no thumbnail.
constexpr std::array<uint8_t, 14> kJfifContent = {'J', 'F', 'I', 'F', 0,  // identifier
                                                  1,   1,                 // version 1.01
                                                  1,        // density units: dots per inch
                                                  0,   72,  // horizontal density
                                                  0,   72,  // vertical density
                                                  0,   0};  // thumbnail width and height
static_assert(SegmentLength(kJfifContent.size()) == 16);

constexpr uint8_t kPrecision = 8;  // bits per sample

// SOF0: precision, height, width and component count, then id, sampling and quantisation table
// of each component.
constexpr uint32_t FrameContentBytes(uint32_t components) {
  return 6 + 3 * components;
}
static_assert(SegmentLength(FrameContentBytes(3)) == 17);
static_assert(SegmentLength(FrameContentBytes(1)) == 11);

// SOS: component count, id and table selectors of each component, then the spectral selection
// and successive approximation bytes.
constexpr uint32_t ScanContentBytes(uint32_t components) {
  return 1 + 2 * components + 3;
}
static_assert(SegmentLength(ScanContentBytes(3)) == 12);
static_assert(SegmentLength(ScanContentBytes(1)) == 8);
constexpr uint8_t Sampling(int horizontal, int vertical) {
  return static_cast<uint8_t>(horizontal * 16 + vertical);
}

}  // namespace

void WriteStartOfImage(ByteBuffer& out) {
  PutMarker(kSoi, out);
}

void WriteJfifHeader(ByteBuffer& out) {
  PutMarker(kApp0, out);
  PutU16(SegmentLength(kJfifContent.size()), out);
  out.insert(out.end(), kJfifContent.begin(), kJfifContent.end());
}

void WriteQuantizationTables(const QuantTable& luminance, const QuantTable* chrominance,
                             ByteBuffer& out) {
  // Each table: one byte of precision (high nibble 0: 8-bit entries) and id, then 64 entries.
  constexpr uint32_t kTableBytes = 1 + kBlockSize;
  static_assert(SegmentLength(kTableBytes) == 67);
  auto writeTable = [&](const QuantTable& table, uint8_t id) {
    PutMarker(kDqt, out);
    PutU16(SegmentLength(kTableBytes), out);
    out.push_back(id);
    for (int k = 0; k < kBlockSize; ++k) out.push_back(table[kZigZag[k]]);
  };
  writeTable(luminance, kLumaTable);
  if (chrominance) writeTable(*chrominance, kChromaTable);
}

void WriteStartOfFrame(const FrameLayout& layout, ByteBuffer& out) {
  const uint32_t components = layout.greyscale ? 1 : 3;
  PutMarker(kSof0, out);
  PutU16(SegmentLength(FrameContentBytes(components)), out);
  out.push_back(kPrecision);
  PutU16(static_cast<uint32_t>(layout.height), out);
  PutU16(static_cast<uint32_t>(layout.width), out);
  out.push_back(static_cast<uint8_t>(components));
  out.push_back(kLumaId);
  out.push_back(layout.subsampled ? Sampling(2, 2) : Sampling(1, 1));
  out.push_back(kLumaTable);
  if (layout.greyscale) return;
  for (uint8_t id : {kCbId, kCrId}) {
    out.push_back(id);
    out.push_back(Sampling(1, 1));
    out.push_back(kChromaTable);
  }
}

void WriteHuffmanTables(const HuffmanSpecs& specs, bool greyscale, ByteBuffer& out) {
  // The class and id byte: class in the high nibble (0 DC, 1 AC), table id in the low.
  constexpr uint8_t kDcClass = 0x00, kAcClass = 0x10;
  auto writeTable = [&](const HuffmanSpec& spec, uint8_t classAndId) {
    PutMarker(kDht, out);
    PutU16(SegmentLength(1 + kMaxCodeLength + static_cast<uint32_t>(spec.huffval.size())), out);
    out.push_back(classAndId);
    out.insert(out.end(), spec.bits.begin(), spec.bits.end());
    out.insert(out.end(), spec.huffval.begin(), spec.huffval.end());
  };
  writeTable(specs.lumaDc, kDcClass | kLumaTable);
  writeTable(specs.lumaAc, kAcClass | kLumaTable);
  if (greyscale) return;
  writeTable(specs.chromaDc, kDcClass | kChromaTable);
  writeTable(specs.chromaAc, kAcClass | kChromaTable);
}

void WriteStartOfScan(bool greyscale, ByteBuffer& out) {
  const uint32_t components = greyscale ? 1 : 3;
  constexpr uint8_t kSpectralStart = 0, kSpectralEnd = 63, kApproximation = 0;
  PutMarker(kSos, out);
  PutU16(SegmentLength(ScanContentBytes(components)), out);
  out.push_back(static_cast<uint8_t>(components));
  out.push_back(kLumaId);
  out.push_back(kLumaTable << 4 | kLumaTable);
  if (!greyscale) {
    for (uint8_t id : {kCbId, kCrId}) {
      out.push_back(id);
      out.push_back(kChromaTable << 4 | kChromaTable);
    }
  }
  out.push_back(kSpectralStart);
  out.push_back(kSpectralEnd);
  out.push_back(kApproximation);
}

void WriteEndOfImage(ByteBuffer& out) {
  PutMarker(kEoi, out);
}

}  // namespace pict::jpeg
