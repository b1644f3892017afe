#include "imageops/rotate/rotate_float_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/alpha.h"
#include "core/grouped_number.h"
#include "imageops/float_image/lanczos3.h"
#include "imageops/float_image/premultiplied.h"
#include "imageops/float_image/yuv.h"
#include "imageops/rotate/fast_sampler.h"

namespace pict {
namespace {

// Destination rows handed to a thread at a time while the runs are found.
constexpr int32_t kChunkRows = 8;
// Whole source rows a band of the frame covers at a time, at most: its cells are the rows
// those positions' taps read, kTapRows - 1 more.
constexpr int32_t kBandRows = 8;
constexpr int32_t kTapRows = PremultipliedFrame::kWindow;
constexpr int64_t kBandsPerThread = 4;
// The share of the picture and the result that the cells of all the threads' bands together
// may take; a band covers one source row at least, even where that passes it.
constexpr size_t kBandShare = 20;  // a twentieth

// Whole source rows a band covers at a time: kBandRows, or fewer where the cells of `threads`
// bands would pass their share. Fewer rows cost a few more passes over the destination rows,
// which matters less than memory when many threads turn a wide picture.
int32_t BandRowsFor(const Bitmap32& picture, size_t resultPixels, unsigned threads,
                    bool premultiplied) {
  const size_t cellBytes =
      sizeof(YuvCell) +
      (premultiplied ? sizeof(float) + 2 * sizeof(PremultipliedFrame::Window) : 0);
  const size_t rowBytes = static_cast<size_t>(FramedStride(picture.width)) * cellBytes * threads;
  const size_t budget = (picture.pixelCount() + resultPixels) * sizeof(uint32_t) / kBandShare;
  const auto heldRows = static_cast<int64_t>(budget / rowBytes);
  return static_cast<int32_t>(std::clamp<int64_t>(heldRows - (kTapRows - 1), 1, kBandRows));
}

// An extended-precision value kept as the exact sum of two doubles: loading a long double from
// memory, or storing one, takes the x87 unit many times longer than loading two doubles and
// adding them, which gives back the same value exactly (the low part has at most 11 digits).
struct ExtendedTerm {
  double high, low;

  explicit ExtendedTerm(long double value)
      : high(static_cast<double>(value)), low(static_cast<double>(value - high)) {}
  long double value() const { return static_cast<long double>(high) + low; }
};

// Everything a destination row needs that does not change from pixel to pixel.
struct RotationFrame {
  int32_t canvasWidth, canvasHeight;
  int64_t firstColumn, lastColumn;  // integer source positions accepted across
  int64_t firstRow, lastRow;        // and in storage-row direction
  // The frame's cell column and row 0 are canvas cell column firstColumn and row firstRow:
  // the framed picture holds just the canvas cells that the accepted positions' taps read.
  float centreX, centreY;
  PixelWord fill;
  FastSampler sampler;
  // The products of the source position that depend on the canvas column alone (u cos, u sin)
  // or on the canvas row alone (v sin, v cos), each formed once, as every pixel would form it.
  std::vector<ExtendedTerm> columnCosine, columnSine;
  std::vector<ExtendedTerm> rowSine, rowCosine;
};

// Centred coordinates: u across, v upward like storage rows; both are halves and exact in
// single precision.
void FormPositionTerms(RotationFrame& f, long double sine, long double cosine) {
  const float halfWidth = static_cast<float>(f.canvasWidth) / 2;
  const float halfHeight = static_cast<float>(f.canvasHeight) / 2;
  f.columnCosine.reserve(static_cast<size_t>(f.canvasWidth));
  f.columnSine.reserve(static_cast<size_t>(f.canvasWidth));
  for (int32_t column = 0; column < f.canvasWidth; ++column) {
    const float u = static_cast<float>(column) - halfWidth + 0.5f;
    f.columnCosine.emplace_back(u * cosine);
    f.columnSine.emplace_back(u * sine);
  }
  f.rowSine.reserve(static_cast<size_t>(f.canvasHeight));
  f.rowCosine.reserve(static_cast<size_t>(f.canvasHeight));
  for (int32_t r = 0; r < f.canvasHeight; ++r) {
    const float v = halfHeight - 0.5f - static_cast<float>(r);
    f.rowSine.emplace_back(v * sine);
    f.rowCosine.emplace_back(v * cosine);
  }
}

bool Inside(const RotationFrame& f, int64_t ix, int64_t iy) {
  return ix >= f.firstColumn && ix <= f.lastColumn && iy >= f.firstRow && iy <= f.lastRow;
}

// One destination pixel from the source position (x, y) in canvas pixels.
PixelWord SamplePixel(const RotationFrame& f, const FrameRows& rows, long double x, long double y) {
  const auto ix = static_cast<int64_t>(x);  // toward zero, so (-1, 0) gives 0
  const auto iy = static_cast<int64_t>(y);
  if (!Inside(f, ix, iy)) return f.fill;
  const std::array<long double, 6> wx = Lanczos3Weights(x - static_cast<long double>(ix));
  const std::array<long double, 6> wy = Lanczos3Weights(y - static_cast<long double>(iy));
  // Tap column ix - 2 is cell column ix, and tap row iy - 2 is cell row iy: the acceptance
  // window keeps all 6 x 6 taps inside the cells, border included.
  long double sumY = 0, sumU = 0, sumV = 0;
  for (int j = 0; j < 6; ++j) {
    const YuvCell* cells =
        rows.cellRow(static_cast<int32_t>(iy - f.firstRow) + j) + (ix - f.firstColumn);
    long double rowY = 0, rowU = 0, rowV = 0;
    for (int i = 0; i < 6; ++i) {
      rowY += cells[i].y * wx[i];
      rowU += cells[i].u * wx[i];
      rowV += cells[i].v * wx[i];
    }
    // Each row sum is kept in single precision before the vertical pass.
    sumY += static_cast<float>(rowY) * wy[j];
    sumU += static_cast<float>(rowU) * wy[j];
    sumV += static_cast<float>(rowV) * wy[j];
  }
  return YuvToRgb(sumY, sumU, sumV);
}

// What the taps of the source position with whole parts (ix, iy), which Inside accepts, read.
PremultipliedFrame::Window TapsOf(const RotationFrame& f, const FrameRows& rows, int64_t ix,
                                  int64_t iy) {
  return rows.window[rows.offset(static_cast<int32_t>(ix - f.firstColumn),
                                 static_cast<int32_t>(iy - f.firstRow))];
}

// The pixel at (x, y) as SamplePixel forms it, from the premultiplied cells and the alpha
// beside them, with every sum in extended precision; for a position that Inside accepts.
PixelWord SamplePremultipliedPixel(const RotationFrame& f, const FrameRows& rows, long double x,
                                   long double y) {
  const auto ix = static_cast<int64_t>(x);
  const auto iy = static_cast<int64_t>(y);
  const std::array<long double, 6> wx = Lanczos3Weights(x - static_cast<long double>(ix));
  const std::array<long double, 6> wy = Lanczos3Weights(y - static_cast<long double>(iy));
  const auto column = static_cast<int32_t>(ix - f.firstColumn);
  long double sumY = 0, sumU = 0, sumV = 0, sumA = 0;
  for (int32_t j = 0; j < 6; ++j) {
    const auto row = static_cast<int32_t>(iy - f.firstRow) + j;
    const YuvCell* cells = rows.cellRow(row) + column;
    const float* alpha = rows.alpha + rows.offset(column, row);
    long double rowY = 0, rowU = 0, rowV = 0, rowA = 0;
    for (int32_t i = 0; i < 6; ++i) {
      rowY += cells[i].y * wx[static_cast<size_t>(i)];
      rowU += cells[i].u * wx[static_cast<size_t>(i)];
      rowV += cells[i].v * wx[static_cast<size_t>(i)];
      rowA += alpha[i] * wx[static_cast<size_t>(i)];
    }
    sumY += rowY * wy[static_cast<size_t>(j)];
    sumU += rowU * wy[static_cast<size_t>(j)];
    sumV += rowV * wy[static_cast<size_t>(j)];
    sumA += rowA * wy[static_cast<size_t>(j)];
  }
  return UnpremultipliedPixel(sumY, sumU, sumV, sumA);
}

// Where destination pixel (X, Y) lies on the canvas before the quarter turns, in image
// coordinates: column = column0 + columnPerX X + columnPerY Y, and the same for the row.
struct QuarterTurnMap {
  int32_t destinationWidth, destinationHeight;
  int64_t column0, columnPerX, columnPerY;
  int64_t row0, rowPerX, rowPerY;
};

// A clockwise turn by q quarters takes canvas pixel (c, r) of W x H to (c, r), (H - 1 - r, c),
// (W - 1 - c, H - 1 - r) or (r, W - 1 - c); this is its inverse.
QuarterTurnMap MapForQuarterTurns(int32_t w, int32_t h, int32_t quarterTurns) {
  switch (quarterTurns) {
    case 1:
      return {h, w, 0, 0, 1, h - 1, -1, 0};
    case 2:
      return {w, h, w - 1, -1, 0, h - 1, 0, -1};
    case 3:
      return {h, w, w - 1, 0, -1, 0, 1, 0};
    default:
      return {w, h, 0, 1, 0, 0, 0, 1};
  }
}

// The source position of destination pixel (x, y), y = 0 being the top row.
[[gnu::always_inline]] inline std::pair<long double, long double> SourceOf(
    const RotationFrame& f, const QuarterTurnMap& map, int32_t x, int32_t y) {
  const auto column = static_cast<size_t>(map.column0 + map.columnPerX * x + map.columnPerY * y);
  const auto r = static_cast<size_t>(map.row0 + map.rowPerX * x + map.rowPerY * y);
  return {f.columnCosine[column].value() - f.rowSine[r].value() + f.centreX,
          f.columnSine[column].value() + f.rowCosine[r].value() + f.centreY};
}

uint32_t* DestinationRow(Bitmap32& out, int32_t y) {
  return out.pixels.data() +
         static_cast<size_t>(out.height - 1 - y) * static_cast<size_t>(out.width);
}

// The first of 0 .. n - 1 where `past` holds, or n; `past` holds from some point on.
template <class Past>
int32_t FirstWhere(int32_t n, const Past& past) {
  int32_t low = 0, high = n;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (past(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

// The run of 0 .. n - 1 where first <= whole(x) <= last, for a `whole` that is monotone in x.
template <class Whole>
std::pair<int32_t, int32_t> RunWithin(int32_t n, int64_t first, int64_t last, const Whole& whole) {
  if (whole(0) <= whole(n - 1)) {
    return {FirstWhere(n, [&](int32_t x) { return whole(x) >= first; }),
            FirstWhere(n, [&](int32_t x) { return whole(x) > last; })};
  }
  return {FirstWhere(n, [&](int32_t x) { return whole(x) <= last; }),
          FirstWhere(n, [&](int32_t x) { return whole(x) < first; })};
}

// The accepted pixels of one destination row, in the order of their whole source rows: pixel
// k of the run is column start + step k.
struct RowRun {
  int32_t start = 0, length = 0, step = 1;
  int64_t lowest = 0, highest = 0;  // the whole source rows at either end

  int32_t column(int32_t k) const { return start + step * k; }
};

// Finds every destination row's run and writes the fill outside it. Along a destination row
// either u or v steps by one, and every step of the position's arithmetic rounds
// monotonically, so both whole parts are monotone in x and the pixels that pass the
// acceptance test form one run. It is found with that very test; the pixels outside it are
// the fill without computing their positions.
RowRun FindRun(const RotationFrame& f, const QuarterTurnMap& map, int32_t y, Bitmap32& out) {
  const int32_t width = map.destinationWidth;
  const auto across = RunWithin(width, f.firstColumn, f.lastColumn, [&](int32_t x) {
    return SplitCoordinateOf(SourceOf(f, map, x, y).first).whole;
  });
  const auto upward = RunWithin(width, f.firstRow, f.lastRow, [&](int32_t x) {
    return SplitCoordinateOf(SourceOf(f, map, x, y).second).whole;
  });
  const int32_t begin = std::max(across.first, upward.first);
  const int32_t end = std::max(begin, std::min(across.second, upward.second));
  uint32_t* row = DestinationRow(out, y);
  std::fill(row, row + begin, f.fill);
  std::fill(row + end, row + width, f.fill);
  if (begin == end) return {};
  const int64_t atBegin = SplitCoordinateOf(SourceOf(f, map, begin, y).second).whole;
  const int64_t atEnd = SplitCoordinateOf(SourceOf(f, map, end - 1, y).second).whole;
  if (atBegin <= atEnd) return {begin, end - begin, 1, atBegin, atEnd};
  return {end - 1, end - begin, -1, atEnd, atBegin};
}

// Pixels gathered for the fast path, which takes them kFastBatch at a time, from any rows. The
// reference asks for a source position again for the rare pixel it computes, so that no
// position is stored in extended precision.
class PixelBatch {
 public:
  PixelBatch(const RotationFrame& f, const QuarterTurnMap& map, const FrameRows& rows)
      : f_(f), map_(map), rows_(rows) {}

  // Takes pixel (x, y), in destination row `row`, unless its whole source row is `limit` or
  // more.
  [[gnu::always_inline]] bool add(uint32_t* row, int32_t x, int32_t y, int64_t limit) {
    const auto [sourceX, sourceY] = SourceOf(f_, map_, x, y);
    // Split straight into the batch's slot: a copy of the split would be written in halves and
    // read whole, which stalls the load.
    const int i = count_;
    SplitCoordinate& splitX = splitX_[i];
    SplitCoordinate& splitY = splitY_[i];
    splitX = SplitCoordinateOf(sourceX);
    splitY = SplitCoordinateOf(sourceY);
    if (splitY.whole >= limit) return false;
    uint32_t* target = row + x;
    // The run holds only accepted positions; the test keeps the windows inside the cells even so.
    if (!Inside(f_, splitX.whole, splitY.whole)) {
      *target = f_.fill;
      return true;
    }
    // Taps that meet transparency mix premultiplied; the rest take the opaque picture's path.
    // Taps of no alpha at all sum to alpha 0, which is transparent black, with no arithmetic.
    if (rows_.window != nullptr) {
      const PremultipliedFrame::Window taps = TapsOf(f_, rows_, splitX.whole, splitY.whole);
      if (taps != PremultipliedFrame::Window::Opaque) {
        *target = taps == PremultipliedFrame::Window::Clear
                      ? kTransparentPixel
                      : SamplePremultipliedPixel(f_, rows_, sourceX, sourceY);
        return true;
      }
    }
    columns_[i] = x;
    rowsOf_[i] = y;
    targets_[i] = target;
    windows_[i] = rows_.cellRow(static_cast<int32_t>(splitY.whole - f_.firstRow)) +
                  (splitX.whole - f_.firstColumn);
    if (++count_ == kFastBatch) finish();
    return true;
  }

  // The fast path's pixels where it can vouch for them, the reference's where it cannot.
  void finish() {
    if (count_ == 0) return;
    f_.sampler.sample(count_, windows_, splitX_, splitY_, rows_.stride, batch_);
    for (int i = 0; i < count_; ++i) {
      if (batch_.settled[i]) {
        *targets_[i] = batch_.out[i];
      } else {
        const auto [sourceX, sourceY] = SourceOf(f_, map_, columns_[i], rowsOf_[i]);
        *targets_[i] = SamplePixel(f_, rows_, sourceX, sourceY);
      }
    }
    count_ = 0;
  }

 private:
  const RotationFrame& f_;
  const QuarterTurnMap& map_;
  const FrameRows& rows_;
  int count_ = 0;
  int32_t columns_[kFastBatch], rowsOf_[kFastBatch];
  uint32_t* targets_[kFastBatch];
  SplitCoordinate splitX_[kFastBatch], splitY_[kFastBatch];
  const YuvCell* windows_[kFastBatch];
  FastBatch batch_;
};

// The first pixel of the run of destination row y whose whole source row is `low` or more, or
// run.length when there is none. The source rows climb almost evenly along the run, so a guess
// from its ends is within a pixel or two; steps that double from it bracket the pixel, and a
// bisection of the bracket finds it with the pixels' own test.
int32_t FirstAtOrAbove(const RotationFrame& f, const QuarterTurnMap& map, const RowRun& run,
                       int32_t y, int64_t low) {
  if (low <= run.lowest) return 0;
  if (low > run.highest) return run.length;
  const auto reaches = [&](int32_t k) {
    return SplitCoordinateOf(SourceOf(f, map, run.column(k), y).second).whole >= low;
  };
  // The answer lies in (below, above]: `reaches` fails at below and holds at above.
  const auto guess =
      static_cast<int32_t>((low - run.lowest) * (run.length - 1) / (run.highest - run.lowest));
  int32_t below = guess, above = guess;
  int32_t step = 1;
  if (reaches(guess)) {
    for (below = guess - 1; below >= 0 && reaches(below); below = above - step) {
      above = below;
      step *= 2;
    }
    below = std::max(below, -1);
  } else {
    for (above = guess + 1; above < run.length && !reaches(above); above = below + step) {
      below = above;
      step *= 2;
    }
    above = std::min(above, run.length);
  }
  while (above - below > 1) {
    const int32_t middle = below + (above - below) / 2;
    if (reaches(middle)) {
      above = middle;
    } else {
      below = middle;
    }
  }
  return above;
}

// Bands of cells for the threads: each band of work takes one and hands it back, so that there
// are never more of them than threads, however many bands the work is cut into.
class BandPool {
 public:
  BandPool(const Bitmap32& picture, PixelWord fill, int32_t bandRows, bool premultiplied)
      : picture_(picture), fill_(fill), bandRows_(bandRows), premultiplied_(premultiplied) {}

  std::unique_ptr<FramedBand> take() {
    {
      const std::lock_guard lock(mutex_);
      if (!free_.empty()) {
        std::unique_ptr<FramedBand> band = std::move(free_.back());
        free_.pop_back();
        return band;
      }
    }
    return std::make_unique<FramedBand>(picture_, fill_, bandRows_ + kTapRows - 1, premultiplied_);
  }
  void give(std::unique_ptr<FramedBand> band) {
    const std::lock_guard lock(mutex_);
    free_.push_back(std::move(band));
  }

 private:
  const Bitmap32& picture_;
  PixelWord fill_;
  int32_t bandRows_;
  bool premultiplied_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<FramedBand>> free_;
};

// Where a row's walk through its run has got to.
struct RowCursor {
  int32_t y;
  int32_t k;
};

// Computes every pixel whose whole source row lies in [low, high), climbing through them
// bandRows source rows at a time; `load(first, end)` makes cell rows [first, end) of the frame
// readable and returns them.
template <class Load>
void RotateBand(const RotationFrame& f, const QuarterTurnMap& map, const std::vector<RowRun>& runs,
                int64_t low, int64_t high, int64_t bandRows, const Load& load, Bitmap32& out) {
  std::vector<RowCursor> cursors;
  for (int32_t y = 0; y < static_cast<int32_t>(runs.size()); ++y) {
    const RowRun& run = runs[static_cast<size_t>(y)];
    if (run.length == 0 || run.highest < low || run.lowest >= high) continue;
    cursors.push_back({y, FirstAtOrAbove(f, map, run, y, low)});
  }
  for (int64_t band = low; band < high; band += bandRows) {
    const int64_t bandEnd = std::min(high, band + bandRows);
    const FrameRows& rows = load(static_cast<int32_t>(band - f.firstRow),
                                 static_cast<int32_t>(bandEnd - f.firstRow) + kTapRows - 1);
    PixelBatch batch(f, map, rows);
    for (RowCursor& cursor : cursors) {
      // Copies, since the pixels' stores could otherwise be taken to change them.
      const RowRun run = runs[static_cast<size_t>(cursor.y)];
      const int32_t y = cursor.y;
      int32_t k = cursor.k;
      if (run.lowest >= bandEnd || k == run.length) continue;
      uint32_t* row = DestinationRow(out, y);
      while (k < run.length && batch.add(row, run.column(k), y, bandEnd)) ++k;
      cursor.k = k;
    }
    batch.finish();
  }
}

struct FrameSource {
  const FrameRows* whole = nullptr;   // the whole frame, built beforehand
  const Bitmap32* picture = nullptr;  // or the picture, framed band by band
  bool premultiplied = false;
};

Status Misfit(int32_t width, int32_t height, int32_t canvasWidth, int32_t canvasHeight) {
  return MakeError(ErrorCode::InvalidArgument,
                   "A " + GroupedNumber(width) + " x " + GroupedNumber(height) +
                       " picture cannot be turned inside a " + GroupedNumber(canvasWidth) + " x " +
                       GroupedNumber(canvasHeight) + " canvas.");
}

Status Rotate(const FrameSource& source, int32_t width, int32_t height, int32_t canvasWidth,
              int32_t canvasHeight, long double radians, int32_t quarterTurns, PixelWord fill,
              Bitmap32& destination, unsigned workers, const SamplerOptions& sampling) {
  const QuarterTurnMap map = MapForQuarterTurns(canvasWidth, canvasHeight, quarterTurns);
  const bool fits = width >= 1 && height >= 1 && quarterTurns >= 0 && quarterTurns <= 3 &&
                    canvasWidth - width >= 2 && canvasHeight - height >= 2 &&
                    destination.width == map.destinationWidth &&
                    destination.height == map.destinationHeight &&
                    destination.pixelCount() == static_cast<size_t>(map.destinationWidth) *
                                                    static_cast<size_t>(map.destinationHeight);
  if (!fits) return Misfit(width, height, canvasWidth, canvasHeight);
  const int64_t left = (canvasWidth - width) / 2;
  const int64_t bottom = (canvasHeight - height) / 2;
  RotationFrame frame{canvasWidth,
                      canvasHeight,
                      left - 1,
                      left + width - 1,
                      bottom - 1,
                      bottom + height - 1,
                      static_cast<float>(canvasWidth) / 2 - 0.5f,
                      static_cast<float>(canvasHeight) / 2 - 0.5f,
                      fill,
                      FastSampler(sampling),
                      {},
                      {},
                      {},
                      {}};
  FormPositionTerms(frame, std::sin(radians), std::cos(radians));
  const int32_t rows = map.destinationHeight;
  const unsigned threads =
      std::min(std::max(1u, workers), RowBlockCount(rows, map.destinationWidth, workers));
  std::vector<RowRun> runs(static_cast<size_t>(rows));
  const auto chunks = static_cast<size_t>((rows + kChunkRows - 1) / kChunkRows);
  ForEachBlock(chunks, threads, [&](size_t chunk) {
    const auto first = static_cast<int32_t>(chunk) * kChunkRows;
    for (int32_t y = first; y < std::min(rows, first + kChunkRows); ++y)
      runs[static_cast<size_t>(y)] = FindRun(frame, map, y, destination);
  });
  // Every source row carries about a picture row's worth of pixels, so equal bands of source
  // rows are equal work. A few per thread let a thread the system holds back fall behind
  // without holding up the rest.
  const int64_t sourceRows = frame.lastRow - frame.firstRow + 1;
  const auto bands = static_cast<int64_t>(threads == 1 ? 1 : threads * kBandsPerThread);
  std::optional<BandPool> pool;
  int32_t bandRows = kBandRows;
  if (source.whole == nullptr) {
    bandRows =
        BandRowsFor(*source.picture, destination.pixelCount(), threads, source.premultiplied);
    pool.emplace(*source.picture, fill, bandRows, source.premultiplied);
  }
  const int64_t perBand = (sourceRows + bands - 1) / bands;
  ForEachBlock(static_cast<size_t>(bands), threads, [&](size_t band) {
    const int64_t low = frame.firstRow + static_cast<int64_t>(band) * perBand;
    const int64_t high = std::min(frame.lastRow + 1, low + perBand);
    if (low >= high) return;
    if (source.whole != nullptr) {
      RotateBand(
          frame, map, runs, low, high, high - low,
          [&](int32_t, int32_t) -> const FrameRows& { return *source.whole; }, destination);
      return;
    }
    std::unique_ptr<FramedBand> cells = pool->take();
    RotateBand(
        frame, map, runs, low, high, bandRows,
        [&](int32_t first, int32_t end) -> const FrameRows& {
          cells->load(first, end);
          return cells->rows();
        },
        destination);
    pool->give(std::move(cells));
  });
  return Status::Ok();
}

}  // namespace

Status RotateFloatImage(const FloatImage& source, int32_t canvasWidth, int32_t canvasHeight,
                        long double radians, int32_t quarterTurns, PixelWord fill,
                        Bitmap32& destination, unsigned workers, const SamplerOptions& sampling,
                        const PremultipliedFrame* premultiplied) {
  const int32_t width = source.width() - 2;
  const int32_t height = source.height() - 2;
  const bool framesAlike = !premultiplied || (premultiplied->colour.width() == source.width() &&
                                              premultiplied->colour.height() == source.height() &&
                                              premultiplied->alpha.size() == source.cellCount());
  if (!framesAlike) return Misfit(width, height, canvasWidth, canvasHeight);
  const FrameRows rows = RowsOf(source, premultiplied);
  return Rotate({&rows, nullptr, false}, width, height, canvasWidth, canvasHeight, radians,
                quarterTurns, fill, destination, workers, sampling);
}

Status RotatePicture(const Bitmap32& picture, int32_t canvasWidth, int32_t canvasHeight,
                     long double radians, int32_t quarterTurns, PixelWord fill,
                     Bitmap32& destination, unsigned workers, const SamplerOptions& sampling) {
  if (picture.pixelCount() !=
      static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
    return MakeError(ErrorCode::InvalidArgument, "The picture's pixels do not match its size.");
  }
  // Only a picture or fill with transparency needs the premultiplied cells; an opaque picture
  // turned on an opaque fill takes the opaque path alone.
  const bool premultiplied = !IsOpaque(fill) || HasTransparency(picture);
  return Rotate({nullptr, &picture, premultiplied}, picture.width, picture.height, canvasWidth,
                canvasHeight, radians, quarterTurns, fill, destination, workers, sampling);
}

}  // namespace pict
