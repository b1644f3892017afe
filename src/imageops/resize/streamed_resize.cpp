#include "imageops/resize/streamed_resize.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <vector>

#include "core/alpha.h"
#include "core/parallel.h"
#include "core/translation.h"
#include "imageops/float_image/enlarge_float_image.h"
#include "imageops/float_image/premultiplied.h"
#include "imageops/float_image/write_back.h"
#include "imageops/float_image/yuv.h"
#include "imageops/resize/resize_operand.h"

namespace pict {

namespace {

// The most source rows one target row may read for the resize to be streamed.
constexpr int32_t kMaxRowsPerTarget = 64;

// The height of the image the write-back reads: the source, or its vertical enlargement.
int32_t EnlargedHeight(int32_t sourceHeight, int32_t targetHeight) {
  return sourceHeight * EnlargementFactor(sourceHeight, targetHeight);
}

// What every block of the pipeline shares: sizes, kernels and the write-back plan.
struct Plan {
  Plan(const Bitmap32& source, int32_t targetWidth, int32_t targetHeight)
      : pixels(source),
        horizontal(EnlargementFactor(source.width, targetWidth)),
        vertical(EnlargementFactor(source.height, targetHeight)),
        widenedWidth(source.width * horizontal.factor()),
        enlargedHeight(source.height * vertical.factor()),
        writeBack(widenedWidth, enlargedHeight, targetWidth, targetHeight) {}

  const Bitmap32& pixels;
  EnlargementKernel horizontal;
  EnlargementKernel vertical;
  int32_t widenedWidth;
  int32_t enlargedHeight;
  AreaWriteBack writeBack;
};

// The last rows one stage made: slot r mod slots holds row r. Rows asked for together must lie
// within `slots` consecutive row numbers, so that making one never drops another.
class RowRing {
 public:
  RowRing(int32_t width, int32_t slots)
      : width_(width),
        held_(static_cast<size_t>(slots), -1),
        cells_(static_cast<size_t>(width) * static_cast<size_t>(slots)) {}

  const YuvCell* find(int32_t r) {
    const size_t slot = slotOf(r);
    return held_[slot] == r ? cellsOf(slot) : nullptr;
  }
  // The slot for row r, now holding it; the caller fills its cells.
  YuvCell* claim(int32_t r) {
    const size_t slot = slotOf(r);
    held_[slot] = r;
    return cellsOf(slot);
  }

 private:
  size_t slotOf(int32_t r) const { return static_cast<size_t>(r) % held_.size(); }
  YuvCell* cellsOf(size_t slot) { return cells_.data() + slot * static_cast<size_t>(width_); }

  int32_t width_;
  std::vector<int32_t> held_;
  std::vector<YuvCell> cells_;
};

// How a pipeline makes the cell of a source pixel: the opaque resize's cells, or for a picture
// with transparency its premultiplied cells and its alpha, which run through the same stages.
struct OpaqueCells {
  YuvCell operator()(PixelWord p) const { return RgbToYuv(p); }
};
struct PremultipliedCells {
  YuvCell operator()(PixelWord p) const { return PremultipliedYuv(p); }
};
struct AlphaCells {
  YuvCell operator()(PixelWord p) const { return {AlphaFraction(p), 0.0f, 0.0f}; }
};

// One block's pipeline: built rows feed the horizontal enlargement, whose rows feed the
// vertical one, whose rows feed the write-back.
template <class CellOf>
class Pipeline {
 public:
  explicit Pipeline(const Plan& plan)
      : plan_(plan),
        built_(static_cast<size_t>(plan.pixels.width) + 2 * FloatImage::kBorder),
        widened_(plan.widenedWidth,
                 plan.vertical.factor() > 1 ? 6 : plan.writeBack.maxRowsPerTarget()),
        enlarged_(plan.vertical.factor() > 1 ? plan.widenedWidth : 0,
                  plan.vertical.factor() > 1 ? plan.writeBack.maxRowsPerTarget() : 1) {}

  void writeTargetRow(int32_t j, uint32_t* out) {
    gatherRows(j);
    plan_.writeBack.writeRow(j, rows_.data(), out);
  }

  // Target row j's mean cells, before their conversion.
  void meanTargetRow(int32_t j, AreaWriteBack::MeanCell* out) {
    gatherRows(j);
    plan_.writeBack.averageRow(j, rows_.data(), out);
  }

 private:
  void gatherRows(int32_t j) {
    rows_.clear();
    for (int32_t r = plan_.writeBack.firstRow(j); r < plan_.writeBack.endRow(j); ++r)
      rows_.push_back(plan_.vertical.factor() > 1 ? enlargedRow(r) : widenedRow(r));
  }

  // Source row r converted into `row`.
  void convertRow(int32_t r, YuvCell* row) const {
    const int32_t w = plan_.pixels.width;
    const uint32_t* pixels = plan_.pixels.pixels.data() + static_cast<size_t>(r) * w;
    for (int32_t x = 0; x < w; ++x) row[x] = CellOf{}(pixels[x]);
  }

  // Source row r converted, with the two replicated border cells on each side.
  const YuvCell* builtRow(int32_t r) {
    const int32_t w = plan_.pixels.width;
    YuvCell* row = built_.data() + FloatImage::kBorder;
    convertRow(r, row);
    row[-2] = row[-1] = row[0];
    row[w] = row[w + 1] = row[w - 1];
    return row;
  }

  // Row r of the horizontal enlargement; rows past the picture repeat its edge rows.
  const YuvCell* widenedRow(int32_t r) {
    r = std::clamp(r, 0, plan_.pixels.height - 1);
    if (const YuvCell* held = widened_.find(r)) return held;
    YuvCell* row = widened_.claim(r);
    if (plan_.horizontal.factor() == 1) {
      convertRow(r, row);
    } else {
      plan_.horizontal.enlargeRow(builtRow(r), plan_.pixels.width, row);
    }
    return row;
  }

  // Row q of the vertical enlargement of the widened image.
  const YuvCell* enlargedRow(int32_t q) {
    if (const YuvCell* held = enlarged_.find(q)) return held;
    YuvCell* row = enlarged_.claim(q);
    const EnlargementKernel::Source from = plan_.vertical.sourceOf(q, plan_.pixels.height);
    if (!from.weights) {
      const YuvCell* copied = widenedRow(from.sample);
      std::copy(copied, copied + plan_.widenedWidth, row);
      return row;
    }
    const YuvCell* taps[6];
    for (int j = 0; j < 6; ++j) taps[j] = widenedRow(from.sample - 2 + j);
    EnlargementKernel::interpolateRows(taps, plan_.widenedWidth, *from.weights, row);
    return row;
  }

  const Plan& plan_;
  std::vector<YuvCell> built_;
  RowRing widened_;
  RowRing enlarged_;
  std::vector<const YuvCell*> rows_;
};

Error OutOfMemory() {
  return MakeError(ErrorCode::TooLarge,
                   Tr("Message", "There is not enough memory to resize the picture."));
}

// Target rows `rows` of a picture with transparency: the premultiplied cells and the alpha in
// two pipelines side by side, each target pixel UnpremultipliedPixel of their means.
void WriteRowsWithAlpha(const Plan& plan, const BlockRange& rows, Bitmap32& target) {
  Pipeline<PremultipliedCells> colour(plan);
  Pipeline<AlphaCells> alpha(plan);
  const auto width = static_cast<size_t>(target.width);
  std::vector<AreaWriteBack::MeanCell> colourMeans(width), alphaMeans(width);
  for (auto j = static_cast<int32_t>(rows.first); j < static_cast<int32_t>(rows.last); ++j) {
    colour.meanTargetRow(j, colourMeans.data());
    alpha.meanTargetRow(j, alphaMeans.data());
    uint32_t* out = target.pixels.data() + static_cast<size_t>(j) * width;
    for (size_t x = 0; x < width; ++x) {
      const AreaWriteBack::MeanCell& c = colourMeans[x];
      out[x] = UnpremultipliedPixel(c.y, c.u, c.v, alphaMeans[x].y);
    }
  }
}

}  // namespace

bool CanStreamResize(int32_t sourceHeight, int32_t targetHeight) {
  if (sourceHeight < 1 || targetHeight < 1) return false;
  // A target row reads at most ceil(enlarged / target) + 1 rows.
  const int64_t enlarged = EnlargedHeight(sourceHeight, targetHeight);
  return (enlarged + targetHeight - 1) / targetHeight + 1 <= kMaxRowsPerTarget;
}

Result<Bitmap32> StreamResize(const Bitmap32& source, int32_t targetWidth, int32_t targetHeight,
                              unsigned workers) {
  const int32_t w = source.width;
  const int32_t h = source.height;
  if (w < 1 || h < 1 || source.pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h) ||
      targetWidth < 1 || targetHeight < 1) {
    return MakeError(ErrorCode::InvalidArgument,
                     "The picture has no pixels or does not match its size.");
  }
  if (!CanStreamResize(h, targetHeight)) {
    return MakeError(ErrorCode::InvalidArgument,
                     "This reduction reads too many rows per target row to be streamed.");
  }
  const Plan plan(source, targetWidth, targetHeight);
  const int64_t cellsPerTargetRow = int64_t{plan.widenedWidth} * plan.writeBack.maxRowsPerTarget();
  const unsigned blocks = RowBlockCount(targetHeight, cellsPerTargetRow, workers);
  Bitmap32 target;
  try {
    target = Bitmap32::ForOverwrite(targetWidth, targetHeight);  // the blocks write every row
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
  // Only a picture with transparency needs the premultiplied pipelines.
  const bool withAlpha = HasTransparency(source);
  std::atomic<bool> outOfMemory{false};
  ForEachBlock(blocks, workers, [&](size_t b) {
    try {
      const BlockRange rows = RangeOfBlock(static_cast<size_t>(targetHeight), blocks, b);
      if (withAlpha) {
        WriteRowsWithAlpha(plan, rows, target);
        return;
      }
      Pipeline<OpaqueCells> pipeline(plan);
      for (auto j = static_cast<int32_t>(rows.first); j < static_cast<int32_t>(rows.last); ++j)
        pipeline.writeTargetRow(j, target.pixels.data() + static_cast<size_t>(j) * targetWidth);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
  });
  if (outOfMemory) return OutOfMemory();
  return target;
}

}  // namespace pict
