/*
 * Resizes a picture with transparency by sending it through the same enlargement and area
 * averaging twice, once as premultiplied colour and once as alpha held in the y channel of a
 * second working image. Both images come from the same source and head for the same target, so
 * they end up equal in size and one write-back plan serves both. The two meet again only per
 * target pixel, where the mean colour is divided by the mean alpha. Each stage that can fail runs
 * before the first pixel of the result is written.
 */
#include "imageops/resize/resize_with_alpha.h"

#include <vector>

#include "imageops/float_image/float_image.h"
#include "imageops/float_image/premultiplied.h"
#include "imageops/float_image/write_back.h"
#include "imageops/resize/resize_operand.h"

namespace pict {
namespace {

// A working image of one cell per pixel of `source`, made by `cellOf`, border filled.
template <class CellOf>
Result<FloatImage> BuildCells(const Bitmap32& source, unsigned workers, const CellOf& cellOf) {
  auto allocated = FloatImage::Allocate(source.width, source.height);
  if (!allocated) return allocated.error();
  FloatImage image = std::move(allocated).value();
  ForEachRowBlock(source.height, source.width, workers, [&](int32_t begin, int32_t end) {
    for (int32_t y = begin; y < end; ++y) {  // storage rows
      const uint32_t* row = source.pixels.data() + static_cast<size_t>(y) * source.width;
      YuvCell* cells = &image.at(0, y);
      for (int32_t x = 0; x < source.width; ++x) cells[x] = cellOf(row[x]);
    }
  });
  FillBorder(image);
  return image;
}

// One of the two working images, enlarged towards the target.
template <class CellOf>
Result<FloatImage> EnlargedCells(const Bitmap32& source, const Bitmap32& resized, unsigned workers,
                                 const CellOf& cellOf) {
  auto built = BuildCells(source, workers, cellOf);
  if (!built) return built.error();
  return EnlargeTowards(std::move(built).value(), resized.width, resized.height, workers);
}

}  // namespace

Status ResizeWithAlpha(const Bitmap32& source, Bitmap32& resized, unsigned workers) {
  // The loops below index pixels as row times width, so a buffer of another size would be overrun.
  // A zero width or height would also become a divisor in EnlargementFactor or the footprints.
  if (source.width < 1 || source.height < 1 ||
      source.pixels.size() !=
          static_cast<size_t>(source.width) * static_cast<size_t>(source.height) ||
      resized.width < 1 || resized.height < 1 ||
      resized.pixels.size() !=
          static_cast<size_t>(resized.width) * static_cast<size_t>(resized.height)) {
    return MakeError(ErrorCode::InvalidArgument,
                     "The picture has no pixels or does not match its size.");
  }
  auto colour = EnlargedCells(source, resized, workers, PremultipliedYuv);
  if (!colour) return colour.error();
  // The alpha runs through the same stages as a cell of one channel.
  auto alpha = EnlargedCells(source, resized, workers, [](PixelWord p) {
    return YuvCell{AlphaFraction(p), 0.0f, 0.0f};
  });
  if (!alpha) return alpha.error();
  const FloatImage& colourCells = colour.value();
  const FloatImage& alphaCells = alpha.value();
  // Enlargement has brought each axis to at least the target's length, as the plan requires. For
  // example, 5 columns going to 8 take factor 2, and each target pixel then averages 10 / 8 = 1.25
  // columns.
  const AreaWriteBack writeBack(colourCells.width(), colourCells.height(), resized.width,
                                resized.height);
  const int64_t cellsPerTargetRow = int64_t{colourCells.width()} * writeBack.maxRowsPerTarget();
  // Twice the cost, because every target row is averaged once for colour and once for alpha. The
  // scratch vectors belong to the block, so workers share only the read-only images and write
  // separate rows.
  ForEachRowBlock(resized.height, 2 * cellsPerTargetRow, workers, [&](int32_t begin, int32_t end) {
    std::vector<const YuvCell*> colourRows, alphaRows;
    std::vector<AreaWriteBack::MeanCell> colourMeans(static_cast<size_t>(resized.width));
    std::vector<AreaWriteBack::MeanCell> alphaMeans(static_cast<size_t>(resized.width));
    for (int32_t j = begin; j < end; ++j) {
      colourRows.clear();
      alphaRows.clear();
      for (int32_t r = writeBack.firstRow(j); r < writeBack.endRow(j); ++r) {
        colourRows.push_back(&colourCells.at(0, r));
        alphaRows.push_back(&alphaCells.at(0, r));
      }
      writeBack.averageRow(j, colourRows.data(), colourMeans.data());
      writeBack.averageRow(j, alphaRows.data(), alphaMeans.data());
      uint32_t* out = resized.pixels.data() + static_cast<size_t>(j) * resized.width;
      for (size_t x = 0; x < colourMeans.size(); ++x) {
        const AreaWriteBack::MeanCell& c = colourMeans[x];
        // An opaque pixel averaged equally with a fully transparent one gives half its y, u and v
        // and an alpha of 0.5; the division restores its colour, and the alpha byte is 127.5
        // rounded to 128.
        out[x] = UnpremultipliedPixel(c.y, c.u, c.v, alphaMeans[x].y);
      }
    }
  });
  return Status::Ok();
}

}  // namespace pict
