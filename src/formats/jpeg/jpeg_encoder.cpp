#include "formats/jpeg/jpeg_encoder.h"

#include <array>
#include <memory>
#include <string>

#include "core/image_limits.h"
#include "core/parallel.h"
#include "core/translation.h"
#include "formats/jpeg/bit_stream.h"
#include "formats/jpeg/block_transform.h"
#include "formats/jpeg/entropy_coder.h"
#include "formats/jpeg/frame_layout.h"
#include "formats/jpeg/jpeg_markers.h"

namespace pict {
namespace {

using namespace jpeg;

constexpr int kComponents = 3;
constexpr int kMaxQuality = 100;

int Index(Component c) {
  return static_cast<int>(c);
}
bool IsLuma(Component c) {
  return c == Component::Luminance;
}

// Symbol counts gathered by one worker.
struct Statistics {
  SymbolCounts lumaDc{}, lumaAc{}, chromaDc{}, chromaAc{};
  SymbolCounts& dc(Component c) { return IsLuma(c) ? lumaDc : chromaDc; }
  SymbolCounts& ac(Component c) { return IsLuma(c) ? lumaAc : chromaAc; }
  void add(const Statistics& other) {
    for (int s = 0; s <= kSymbolCount; ++s) {
      lumaDc[s] += other.lumaDc[s];
      lumaAc[s] += other.lumaAc[s];
      chromaDc[s] += other.chromaDc[s];
      chromaAc[s] += other.chromaAc[s];
    }
  }
};

// The quantised blocks of the whole picture in coding order, each in zig-zag order. They are
// made once and coded twice: counted for the tables, then written.
class CoefficientStore {
 public:
  explicit CoefficientStore(const FrameLayout& layout)
      : layout_(layout), values_(new int16_t[layout.blockCount() * kBlockSize]) {}

  std::span<int16_t, kBlockSize> block(size_t mcu, int blockInMcu) {
    return std::span<int16_t, kBlockSize>(values_.get() + offset(mcu, blockInMcu), kBlockSize);
  }
  QuantisedBlock block(size_t mcu, int blockInMcu) const {
    return QuantisedBlock(values_.get() + offset(mcu, blockInMcu), kBlockSize);
  }
  // The DC value of the last block of component c in MCUs before `mcu`: the predictor a run of
  // MCUs starting there begins with (0 at the start of the scan).
  std::array<int, kComponents> predictorsBefore(size_t mcu) const {
    std::array<int, kComponents> predictors{};
    if (mcu == 0) return predictors;
    for (int b = 0; b < layout_.blocksPerMcu; ++b)
      predictors[Index(layout_.componentOf(b))] = block(mcu - 1, b)[0];
    return predictors;
  }

 private:
  size_t offset(size_t mcu, int blockInMcu) const {
    return (mcu * layout_.blocksPerMcu + blockInMcu) * kBlockSize;
  }
  const FrameLayout& layout_;
  // Left uninitialised: every value is written by the transform pass before it is read.
  std::unique_ptr<int16_t[]> values_;
};

struct QuantTables {
  QuantTable luma, chroma;
};

// Transforms and quantises the MCU rows of `rows` and counts their symbols, except the DC
// symbol of the first block of each component in a row, whose predictor lies in the row before.
void TransformRows(const Bitmap32& image, const FrameLayout& layout, const QuantTables& tables,
                   BlockRange rows, CoefficientStore& store, Statistics& stats) {
  std::vector<int32_t> samples(static_cast<size_t>(layout.mcuColumns) * layout.blocksPerMcu *
                               kBlockSize);
  const BlockTransform transform = FastestBlockTransform();
  const QuantDivisors lumaDivisors = MakeQuantDivisors(tables.luma);
  const QuantDivisors chromaDivisors = MakeQuantDivisors(tables.chroma);
  for (size_t row = rows.first; row < rows.last; ++row) {
    ExtractMcuRow(image, layout, static_cast<int>(row), samples);
    std::array<int, kComponents> predictor{};
    std::array<bool, kComponents> seen{};
    for (int column = 0; column < layout.mcuColumns; ++column) {
      const size_t mcu = row * layout.mcuColumns + column;
      for (int b = 0; b < layout.blocksPerMcu; ++b) {
        const Component c = layout.componentOf(b);
        const size_t sampleOffset =
            (static_cast<size_t>(column) * layout.blocksPerMcu + b) * kBlockSize;
        const auto out = store.block(mcu, b);
        transform(samples.data() + sampleOffset, IsLuma(c) ? lumaDivisors : chromaDivisors,
                  out.data());
        const int i = Index(c);
        if (seen[i]) CountDcSymbol(out[0] - predictor[i], stats.dc(c));
        seen[i] = true;
        predictor[i] = out[0];
        CountAcSymbols(out, stats.ac(c));
      }
    }
  }
}

// The DC symbols left out by TransformRows.
void CountRowStartDcSymbols(const FrameLayout& layout, const CoefficientStore& store,
                            Statistics& stats) {
  for (int row = 0; row < layout.mcuRows; ++row) {
    const size_t mcu = static_cast<size_t>(row) * layout.mcuColumns;
    const std::array<int, kComponents> predictor = store.predictorsBefore(mcu);
    std::array<bool, kComponents> seen{};
    for (int b = 0; b < layout.blocksPerMcu; ++b) {
      const Component c = layout.componentOf(b);
      if (seen[Index(c)]) continue;
      seen[Index(c)] = true;
      CountDcSymbol(store.block(mcu, b)[0] - predictor[Index(c)], stats.dc(c));
    }
  }
}

struct CodeTables {
  HuffmanCodes lumaDc, lumaAc, chromaDc, chromaAc;
  BlockCodes of(Component c) const {
    return IsLuma(c) ? BlockCodes{lumaDc, lumaAc} : BlockCodes{chromaDc, chromaAc};
  }
};

void EncodeMcus(const FrameLayout& layout, const CoefficientStore& store, const CodeTables& codes,
                BlockRange mcus, BitStream& out) {
  std::array<int, kComponents> predictor = store.predictorsBefore(mcus.first);
  for (size_t mcu = mcus.first; mcu < mcus.last; ++mcu) {
    for (int b = 0; b < layout.blocksPerMcu; ++b) {
      const Component c = layout.componentOf(b);
      const QuantisedBlock block = store.block(mcu, b);
      EncodeBlock(block, block[0] - predictor[Index(c)], codes.of(c), out);
      predictor[Index(c)] = block[0];
    }
  }
}

Status CheckInput(const Bitmap32& image, const JpegOptions& options) {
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
  std::vector<Statistics> partial(rowWorkers);
  ForEachBlock(rowWorkers, rowWorkers, [&](size_t w) {
    TransformRows(image, layout, tables,
                  RangeOfBlock(static_cast<size_t>(layout.mcuRows), rowWorkers, w), store,
                  partial[w]);
  });
  Statistics stats;
  for (const Statistics& p : partial) stats.add(p);
  CountRowStartDcSymbols(layout, store, stats);

  HuffmanSpecs specs{BuildHuffmanSpec(stats.lumaDc), BuildHuffmanSpec(stats.lumaAc),
                     BuildHuffmanSpec(stats.chromaDc), BuildHuffmanSpec(stats.chromaAc)};
  const CodeTables codes{BuildHuffmanCodes(specs.lumaDc), BuildHuffmanCodes(specs.lumaAc),
                         BuildHuffmanCodes(specs.chromaDc), BuildHuffmanCodes(specs.chromaAc)};

  // Code runs of MCUs apart, then join them in order.
  const unsigned codeWorkers = WorkerCount(threads, layout.mcuCount());
  std::vector<BitStream> streams(codeWorkers);
  ForEachBlock(codeWorkers, codeWorkers, [&](size_t w) {
    EncodeMcus(layout, store, codes, RangeOfBlock(layout.mcuCount(), codeWorkers, w), streams[w]);
  });

  size_t codedBytes = 0;
  for (const BitStream& s : streams) codedBytes += s.fullWords().size() * sizeof(uint64_t) + 8;
  constexpr size_t kHeaderBytes = 1024;  // every segment before the data, with room to spare
  EncodedImage encoded;
  ByteBuffer& out = encoded.bytes;
  out.reserve(kHeaderBytes + codedBytes + codedBytes / 64);

  WriteStartOfImage(out);
  WriteJfifHeader(out);
  WriteQuantizationTables(tables.luma, options.greyscale ? nullptr : &tables.chroma, out);
  WriteStartOfFrame(layout, out);
  WriteHuffmanTables(specs, options.greyscale, out);
  WriteStartOfScan(options.greyscale, out);
  StuffedByteWriter data(out);
  for (const BitStream& s : streams) data.append(s);
  data.finish();
  WriteEndOfImage(out);
  return encoded;
}

void RememberGreyscaleSampling(JpegOptions& options) {
  if (options.greyscale) options.sampling = JpegSampling::k444;
}

}  // namespace pict
