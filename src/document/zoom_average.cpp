#include "document/zoom_average.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/alpha.h"
#include "core/parallel.h"
#include "core/zoom_shift.h"
#include "document/checkerboard.h"

namespace pict {
namespace {

constexpr uint64_t kEvenBytes64 = 0x00FF00FF00FF00FFull;
constexpr uint32_t kEvenBytes = 0x00FF00FF;

// Any block, cut by an edge or not.
uint32_t AverageBlock(const uint32_t* const* rows, int32_t rowCount, int32_t left,
                      int32_t columns) {
  BlockAverage average;
  for (int32_t r = 0; r < rowCount; ++r)
    for (int32_t c = 0; c < columns; ++c) average.add(rows[r][left + c]);
  return average.opaque() ? average.value() : AverageBlockWithAlpha(rows, rowCount, left, columns);
}

// A whole 2^k x 2^k block, two pixels per 64-bit word, and the division a shift of every lane
// at once: each lane stays below 2^16 and the mask drops the bits a shift carries across.
template <int K>
uint32_t AverageWholeBlock(const uint32_t* const* rows, int32_t left) {
  constexpr int32_t kSide = 1 << K;
  uint64_t blueRed = 0, greenFourth = 0;
  for (int32_t r = 0; r < kSide; ++r) {
    const uint32_t* p = rows[r] + left;
    for (int32_t c = 0; c < kSide; c += 2) {
      uint64_t two;
      std::memcpy(&two, p + c, sizeof two);
      blueRed += two & kEvenBytes64;
      greenFourth += (two >> 8) & kEvenBytes64;
    }
  }
  constexpr uint32_t kHalf = 1u << (2 * K - 1);
  constexpr uint32_t kHalves = kHalf | kHalf << 16;
  const uint32_t br = static_cast<uint32_t>(blueRed) + static_cast<uint32_t>(blueRed >> 32);
  const uint32_t ga = static_cast<uint32_t>(greenFourth) + static_cast<uint32_t>(greenFourth >> 32);
  // The fourth bytes' sum: zero for an opaque block, which keeps the plain average.
  if ((ga >> 16) != 0) return AverageBlockWithAlpha(rows, kSide, left, kSide);
  return ((br + kHalves) >> (2 * K) & kEvenBytes) | ((ga + kHalves) >> (2 * K) & kEvenBytes) << 8;
}

// `count` zoomed pixels of one zoomed row: block i covers columns [i * 2^k, (i + 1) * 2^k) of
// the `rowCount` rows, of which `columns` exist.
template <int K>
void AverageBlockRow(const uint32_t* const* rows, int32_t rowCount, int32_t columns, uint32_t* out,
                     int32_t count) {
  constexpr int32_t kSide = 1 << K;
  // Blocks [0, whole) hold whole columns of pixels; a last one may be cut.
  const int32_t whole = rowCount == kSide ? std::min(count, columns >> K) : 0;
  int32_t i = 0;
  for (; i < whole; ++i) *out++ = AverageWholeBlock<K>(rows, i << K);
  for (; i < count; ++i) {
    const int32_t left = i << K;
    *out++ = AverageBlock(rows, rowCount, left, std::min(kSide, columns - left));
  }
}

template <int K>
void AverageRows(const Bitmap32& surface, ZoomRect area, uint32_t* out, size_t stride,
                 int32_t firstRow, int32_t endRow) {
  constexpr int32_t kSide = 1 << K;
  const int32_t firstColumn = ToImage(area.x, -K);
  std::array<const uint32_t*, kSide> rows{};
  for (int32_t y = firstRow; y < endRow; ++y) {
    const int32_t top = ToImage(area.y + y, -K);
    const int32_t rowCount = std::min(kSide, surface.height - top);
    for (int32_t r = 0; r < rowCount; ++r)
      rows[static_cast<size_t>(r)] = surface.row(top + r).data() + firstColumn;
    uint32_t* row = out + static_cast<size_t>(y) * stride;
    AverageBlockRow<K>(rows.data(), rowCount, surface.width - firstColumn, row, area.width);
    ShowRowOverChecker(row, area.width, area.x, area.y + y);
  }
}

// A whole-screen refresh reads the whole picture at 12.5 %: worth a few threads. A row of
// blocks costs about a quarter of a working-image cell per pixel read.
template <int K>
void AverageArea(const Bitmap32& surface, ZoomRect area, uint32_t* out, size_t stride) {
  const int64_t pixelsPerRow = int64_t{area.width} << (2 * K);
  if (pixelsPerRow * area.height < kAveragePixelsWorthThreads)
    return AverageRows<K>(surface, area, out, stride, 0, area.height);
  const unsigned workers = WorkerCount(0, static_cast<size_t>(area.height));
  ForEachRowBlock(area.height, pixelsPerRow / 4, workers, [&](int32_t first, int32_t end) {
    AverageRows<K>(surface, area, out, stride, first, end);
  });
}

}  // namespace

uint32_t AverageBlockWithAlpha(const uint32_t* const* rows, int32_t rowCount, int32_t left,
                               int32_t columns) {
  // At most 64 pixels: 64 * 255 * 255 fits 32 bits.
  uint32_t red = 0, green = 0, blue = 0, alpha = 0;
  for (int32_t r = 0; r < rowCount; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      const uint32_t p = rows[r][left + c];
      const uint32_t a = AlphaOf(p);
      red += RedOf(p) * a;
      green += GreenOf(p) * a;
      blue += BlueOf(p) * a;
      alpha += a;
    }
  if (alpha == 0) return kTransparentPixel;
  const auto count = static_cast<uint32_t>(rowCount * columns);
  const auto mean = [alpha](uint32_t weighted) { return (weighted + alpha / 2) / alpha; };
  return MakePixelWithAlpha(mean(red), mean(green), mean(blue), (alpha + count / 2) / count);
}

void AverageZoomedRow(int32_t zoomShift, const uint32_t* const* rows, int32_t rowCount,
                      int32_t columns, uint32_t* out, int32_t count) {
  switch (zoomShift) {
    case -1:
      return AverageBlockRow<1>(rows, rowCount, columns, out, count);
    case -2:
      return AverageBlockRow<2>(rows, rowCount, columns, out, count);
    default:
      return AverageBlockRow<3>(rows, rowCount, columns, out, count);
  }
}

void AverageZoomedArea(const Bitmap32& surface, int32_t zoomShift, ZoomRect area, uint32_t* out,
                       size_t outStride) {
  switch (zoomShift) {
    case -1:
      return AverageArea<1>(surface, area, out, outStride);
    case -2:
      return AverageArea<2>(surface, area, out, outStride);
    default:
      return AverageArea<3>(surface, area, out, outStride);
  }
}

}  // namespace pict
