#include "imageops/colorized/colorized_filters.h"

#include <cmath>
#include <vector>

#include "core/alpha.h"
#include "imageops/float_image/write_back.h"

namespace pict {

namespace {

// Rewrites Y of every interior cell with filter(self, right, above, aboveRight). A row reads
// the row above it, which the visiting order has not overwritten yet; each block of rows gets
// its own copy of the row above its last one, taken before any block starts, so blocks run
// side by side and still see only built values.
template <class Filter>
void FilterLuminance(FloatImage& image, unsigned workers, Filter filter) {
  const int32_t w = image.width();
  const int32_t h = image.height();
  const unsigned blocks = RowBlockCount(h, w, workers);
  std::vector<std::vector<YuvCell>> rowsAbove(blocks);
  for (unsigned b = 0; b + 1 < blocks; ++b) {
    const auto nextStart = static_cast<int32_t>(RangeOfBlock(h, blocks, b).last);
    const YuvCell* next = image.cellRow(nextStart + FloatImage::kBorder);
    rowsAbove[b].assign(next, next + image.stride());
  }
  auto filterRow = [&](int32_t y, const YuvCell* above) {
    YuvCell* row = image.cellRow(y + FloatImage::kBorder);
    for (int32_t c = FloatImage::kBorder; c < w + FloatImage::kBorder; ++c)
      row[c].y = filter(row[c].y, row[c + 1].y, above[c].y, above[c + 1].y);
  };
  auto runBlock = [&](size_t b) {
    const BlockRange range = RangeOfBlock(h, blocks, b);
    const auto begin = static_cast<int32_t>(range.first);
    const auto end = static_cast<int32_t>(range.last);
    for (int32_t y = begin; y < end; ++y) {
      const bool lastOfBlock = y + 1 == end && b + 1 < blocks;
      filterRow(y, lastOfBlock ? rowsAbove[b].data() : image.cellRow(y + 1 + FloatImage::kBorder));
    }
  };
  ForEachBlock(blocks, workers, runBlock);
}

}  // namespace

void EdgeColorized(FloatImage& image, unsigned workers) {
  FilterLuminance(image, workers, [](float self, float right, float above, float aboveRight) {
    const long double a = static_cast<long double>(self) - aboveRight;
    const long double b = static_cast<long double>(right) - above;
    return static_cast<float>(std::sqrt(a * a + b * b));
  });
}

void EmbossColorized(FloatImage& image, unsigned workers) {
  FilterLuminance(image, workers, [](float self, float, float, float aboveRight) {
    long double e = static_cast<long double>(aboveRight) - self + 128.0L;
    if (e < 0.0L) e = 0.0L;
    if (e >= 255.0L) e = 255.0L;
    return static_cast<float>(e);
  });
}

Status ApplyColorizedFilter(Operand& operand, ColorizedFilter filter, unsigned workers) {
  if (!operand.pixels) return MakeError(ErrorCode::InvalidArgument, "There is no picture.");
  auto built = BuildFloatImage(*operand.pixels, workers);
  if (!built) return built.error();
  FloatImage image = std::move(built).value();
  if (filter == ColorizedFilter::EdgeDetection) {
    EdgeColorized(image, workers);
  } else {
    EmbossColorized(image, workers);
  }
  // The filters change the colour alone; the write-back makes every pixel opaque, so a picture
  // with transparency has its top bytes put back.
  std::vector<uint8_t> transparency;
  if (HasTransparency(*operand.pixels)) {
    transparency.reserve(operand.pixels->pixels.size());
    for (const uint32_t p : operand.pixels->pixels)
      transparency.push_back(static_cast<uint8_t>(p >> kTransparencyShift));
  }
  PICT_TRY(WriteBackFloatImage(image, *operand.pixels, workers));
  for (size_t i = 0; i < transparency.size(); ++i)
    operand.pixels->pixels[i] |= uint32_t{transparency[i]} << kTransparencyShift;
  return Status::Ok();
}

}  // namespace pict
