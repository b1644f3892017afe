/*
 * Encodes a picture in two passes over bands of MCU rows, with a serial step between them. The
 * first pass transforms and quantises blocks into a shared coefficient store while each worker
 * counts symbols on its own. The merged counts then give the Huffman tables, and the second pass
 * codes the stored values into one bit stream per band. Both passes must form the same DC
 * differences and AC symbols, since a symbol coded but never counted could have no code. Joining
 * the streams in band order keeps the bytes independent of the worker count.
 */
#include "formats/jpeg/jpeg_encoder.h"

#include <array>
#include <memory>
#include <string>

#include "core/image_limits.h"
#include "core/parallel.h"
#include "core/translation.h"
#include "formats/jpeg/bit_stream.h"
#include "formats/jpeg/block_transform.h"
#include "formats/jpeg/coefficient_store.h"
#include "formats/jpeg/entropy_coder.h"
#include "formats/jpeg/frame_layout.h"
#include "formats/jpeg/jpeg_markers.h"

namespace pict {
namespace {

using namespace jpeg;

constexpr int kComponents = 3;
constexpr int kMaxQuality = 100;

// Relies on the enumerators running 0, 1, 2, so that the result indexes arrays of kComponents
// entries.
int Index(Component c) {
  return static_cast<int>(c);
}
bool IsLuma(Component c) {
  return c == Component::Luminance;
}

// Symbol counts gathered by one worker.
struct Statistics {
  // Cb and Cr share the chroma counts, though each keeps its own DC predictor.
  SymbolCounts lumaDc{}, lumaAc{}, chromaDc{}, chromaAc{};
  SymbolCounts& dc(Component c) { return IsLuma(c) ? lumaDc : chromaDc; }
  SymbolCounts& ac(Component c) { return IsLuma(c) ? lumaAc : chromaAc; }
  void add(const Statistics& other) {
    // The bound includes the reserved symbol's slot, which stays zero here because
    // BuildHuffmanSpec sets it in its own copy.
    for (int s = 0; s <= kSymbolCount; ++s) {
      lumaDc[s] += other.lumaDc[s];
      lumaAc[s] += other.lumaAc[s];
      chromaDc[s] += other.chromaDc[s];
      chromaAc[s] += other.chromaAc[s];
    }
  }
};

struct QuantTables {
  QuantTable luma, chroma;
};

// Transforms and quantises the MCU rows of `rows` into the store and counts their symbols,
// except the DC symbol of the first block of each component in a row, whose predictor lies in
// the row before.
void TransformRows(const Bitmap32& image, const FrameLayout& layout, const QuantTables& tables,
                   BlockRange rows, CoefficientStore& store, Statistics& stats) {
  // One row of MCUs, reused for each row of the band: 120 colour MCUs with 2 x 2 sampling take 120
  // x 6 x 64 = 46080 values.
  std::vector<int32_t> samples(static_cast<size_t>(layout.mcuColumns) * layout.blocksPerMcu *
                               kBlockSize);
  const BlockTransform transform = FastestBlockTransform();
  const QuantDivisors lumaDivisors = MakeQuantDivisors(tables.luma);
  const QuantDivisors chromaDivisors = MakeQuantDivisors(tables.chroma);
  alignas(64) std::array<int16_t, kBlockSize> quantised;
  CoefficientStore::Cursor at = store.writeCursorAt(static_cast<int>(rows.first));
  for (size_t row = rows.first; row < rows.last; ++row) {
    ExtractMcuRow(image, layout, static_cast<int>(row), samples);
    // Reset for each row, not only for each band, so the symbols left out are the same however the
    // rows are split.
    std::array<int, kComponents> predictor{};
    std::array<bool, kComponents> seen{};
    const int32_t* blockSamples = samples.data();
    for (int column = 0; column < layout.mcuColumns; ++column) {
      for (int b = 0; b < layout.blocksPerMcu; ++b, blockSamples += kBlockSize) {
        const Component c = layout.componentOf(b);
        transform(blockSamples, IsLuma(c) ? lumaDivisors : chromaDivisors, quantised.data());
        const int i = Index(c);
        const int dc = quantised[0];
        // With DC values 50, 53 and 47 in one row, this counts the differences 3 and -6 and leaves
        // the one for 50 to CountRowStartDcSymbols.
        if (seen[i]) CountDcSymbol(dc - predictor[i], stats.dc(c));
        seen[i] = true;
        predictor[i] = dc;
        CountAcSymbols(store.put(at, quantised), stats.ac(c));
      }
    }
  }
}

// The DC symbols left out by TransformRows.
void CountRowStartDcSymbols(const FrameLayout& layout, const CoefficientStore& store,
                            Statistics& stats) {
  const size_t blocksPerRow = static_cast<size_t>(layout.mcuColumns) * layout.blocksPerMcu;
  for (int row = 0; row < layout.mcuRows; ++row) {
    // Needs the store filled by every band, because the row before may belong to another worker.
    const std::array<int, kComponents> predictor = store.predictorsBefore(row);
    std::array<bool, kComponents> seen{};
    for (int b = 0; b < layout.blocksPerMcu; ++b) {
      const Component c = layout.componentOf(b);
      // With 2 x 2 sampling only blocks 0, 4 and 5 get past this; luminance blocks 1 to 3 were
      // counted against their neighbours already.
      if (seen[Index(c)]) continue;
      seen[Index(c)] = true;
      CountDcSymbol(store.dc(row * blocksPerRow + b) - predictor[Index(c)], stats.dc(c));
    }
  }
}

struct CodeTables {
  HuffmanCodes lumaDc, lumaAc, chromaDc, chromaAc;
  // The result holds references into this object, so it must not outlive the tables.
  BlockCodes of(Component c) const {
    return IsLuma(c) ? BlockCodes{lumaDc, lumaAc} : BlockCodes{chromaDc, chromaAc};
  }
};

// The coded length in bits of the symbols counted in `counts`: each code and the amplitude
// bits after it, as many as the symbol's magnitude category (its low four bits for AC).
uint64_t CodedBits(const SymbolCounts& counts, const HuffmanCodes& codes, bool ac) {
  // A DC symbol 3 with a 2-bit code, counted 10 times, adds 10 x (2 + 3) = 50 bits. The reserved
  // symbol is left out, as it is never coded.
  uint64_t bits = 0;
  for (int s = 0; s < kSymbolCount; ++s)
    bits += counts[s] * static_cast<uint64_t>(codes.length[s] + (ac ? s & 0xF : s));
  return bits;
}

void EncodeRows(const FrameLayout& layout, const CoefficientStore& store, const CodeTables& codes,
                BlockRange rows, BitStream& out) {
  // Carried across row ends from here on, since the scan has no restart markers to reset the
  // prediction.
  std::array<int, kComponents> predictor = store.predictorsBefore(static_cast<int>(rows.first));
  CoefficientStore::Cursor at = store.readCursorAt(static_cast<int>(rows.first));
  const size_t mcus = (rows.last - rows.first) * layout.mcuColumns;
  for (size_t mcu = 0; mcu < mcus; ++mcu) {
    for (int b = 0; b < layout.blocksPerMcu; ++b) {
      const Component c = layout.componentOf(b);
      // Read before the call below, because next() moves the cursor on and the evaluation order of
      // arguments is unspecified.
      const int dc = store.dc(at.block);
      EncodeBlock(dc - predictor[Index(c)], store.next(at), codes.of(c), out);
      predictor[Index(c)] = dc;
    }
  }
}

Status CheckInput(const Bitmap32& image, const JpegOptions& options) {
  // Comes first so that the casts to size_t below see only positive sizes.
  if (image.width < 1 || image.height < 1)
    return MakeError(ErrorCode::InvalidArgument,
                     Tr("Message", "A JPEG file needs a picture of at least 1 x 1 pixels."));
  PICT_TRY(CheckImageSize(image.width, image.height));
  if (image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    return MakeError(ErrorCode::InvalidArgument,
                     Tr("Message", "The picture's pixels do not match its size."));
  if (options.quality < 0 || options.quality > kMaxQuality)
    return MakeError(ErrorCode::InvalidArgument,
                     Substitute(Tr("Message", "The JPEG quality %1 is outside 0 to 100."),
                                {std::to_string(options.quality)}));
  return Status::Ok();
}

}  // namespace

Result<EncodedImage> EncodeJpeg(const Bitmap32& image, const JpegOptions& options,
                                unsigned threads) {
  PICT_TRY(CheckInput(image, options));
  const FrameLayout layout = MakeFrameLayout(image.width, image.height, options.greyscale,
                                             options.sampling == JpegSampling::k411);
  const QuantTables tables{ScaleQuantTable(kAnnexKLuminance, options.quality),
                           ScaleQuantTable(kAnnexKChrominance, options.quality)};

  // Transform, quantise and count, a band of MCU rows per worker.
  CoefficientStore store(layout);
  const unsigned rowWorkers = WorkerCount(threads, static_cast<size_t>(layout.mcuRows));
  // One entry per worker, so counting needs no locks.
  std::vector<Statistics> partial(rowWorkers);
  ForEachBlock(rowWorkers, rowWorkers, [&](size_t w) {
    TransformRows(image, layout, tables,
                  RangeOfBlock(static_cast<size_t>(layout.mcuRows), rowWorkers, w), store,
                  partial[w]);
  });
  Statistics stats;
  for (const Statistics& p : partial) stats.add(p);
  // Must precede the table building: a difference that occurs only at a row start would otherwise
  // get no code.
  CountRowStartDcSymbols(layout, store, stats);

  // For a greyscale picture the chroma counts are all zero, which yields specs with empty symbol
  // lists.
  HuffmanSpecs specs{BuildHuffmanSpec(stats.lumaDc), BuildHuffmanSpec(stats.lumaAc),
                     BuildHuffmanSpec(stats.chromaDc), BuildHuffmanSpec(stats.chromaAc)};
  const CodeTables codes{BuildHuffmanCodes(specs.lumaDc), BuildHuffmanCodes(specs.lumaAc),
                         BuildHuffmanCodes(specs.chromaDc), BuildHuffmanCodes(specs.chromaAc)};

  // Code bands of MCU rows apart, then join them in order.
  const unsigned codeWorkers = WorkerCount(threads, static_cast<size_t>(layout.mcuRows));
  const uint64_t scanBits = CodedBits(stats.lumaDc, codes.lumaDc, false) +
                            CodedBits(stats.lumaAc, codes.lumaAc, true) +
                            CodedBits(stats.chromaDc, codes.chromaDc, false) +
                            CodedBits(stats.chromaAc, codes.chromaAc, true);
  std::vector<BitStream> streams(codeWorkers);
  // For example, 8,000,000 bits over 4 bands reserve 2,500,000 each instead of 2,000,000.
  ForEachBlock(codeWorkers, codeWorkers, [&](size_t w) {
    // Exact for one band; bands differ, so each of several gets a margin over its share.
    streams[w].reserveBits(codeWorkers == 1 ? scanBits : scanBits / codeWorkers * 5 / 4);
    EncodeRows(layout, store, codes,
               RangeOfBlock(static_cast<size_t>(layout.mcuRows), codeWorkers, w), streams[w]);
  });

  size_t codedBytes = 0;
  // The extra 8 bytes per stream leave room for bits that do not fill a whole word.
  for (const BitStream& s : streams) codedBytes += s.fullWords().size() * sizeof(uint64_t) + 8;
  constexpr size_t kHeaderBytes = 1024;  // every segment before the data, with room to spare
  EncodedImage encoded;
  ByteBuffer& out = encoded.bytes;
  // The extra 1/64 is an allowance for the zero byte that JPEG requires after each 0xFF in the
  // coded data.
  out.reserve(kHeaderBytes + codedBytes + codedBytes / 64);

  WriteStartOfImage(out);
  WriteJfifHeader(out);
  WriteQuantizationTables(tables.luma, options.greyscale ? nullptr : &tables.chroma, out);
  WriteStartOfFrame(layout, out);
  WriteHuffmanTables(specs, options.greyscale, out);
  WriteStartOfScan(options.greyscale, out);
  // A band can end in the middle of a byte, so one writer takes all the streams in order and is
  // finished only after the last.
  StuffedByteWriter data(out);
  for (const BitStream& s : streams) data.append(s);
  data.finish();
  WriteEndOfImage(out);
  return encoded;
}

// Colour options stay untouched. EncodeJpeg takes its options as const, so this change is left to
// the caller.
void RememberGreyscaleSampling(JpegOptions& options) {
  if (options.greyscale) options.sampling = JpegSampling::k444;
}

}  // namespace pict
