#include "imageops/float_image/write_back.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "imageops/float_image/fast_yuv.h"
#include "imageops/float_image/yuv.h"

namespace pict {

namespace {

// Boundary k of `target` equal parts of `source` pixels lies at k * source / target; its
// integer part and remainder come from integer arithmetic, its fraction from floating point.
struct Boundary {
  int32_t whole;
  bool exact;
  long double fraction;
};

Boundary BoundaryAt(int64_t k, int32_t source, int32_t target) {
  const int64_t numerator = k * source;
  const int64_t whole = numerator / target;
  const long double position = static_cast<long double>(numerator) / target;
  return {static_cast<int32_t>(whole), numerator % target == 0,
          position - static_cast<long double>(whole)};
}

// The footprints of `target` equal parts of `source` pixels (target <= source).
std::vector<AreaFootprint> AreaFootprints(int32_t source, int32_t target) {
  std::vector<AreaFootprint> spans(static_cast<size_t>(target));
  for (int32_t i = 0; i < target; ++i) {
    const Boundary start = BoundaryAt(i, source, target);
    const Boundary end = BoundaryAt(int64_t{i} + 1, source, target);
    AreaFootprint& f = spans[static_cast<size_t>(i)];
    f.hasFirst = !start.exact;
    f.first = start.whole;
    f.firstCoverage = f.hasFirst ? 1.0L - start.fraction : 0.0L;
    f.wholeBegin = start.whole + (f.hasFirst ? 1 : 0);
    f.wholeEnd = end.whole;
    f.hasLast = !end.exact;
    f.last = end.whole;
    f.lastCoverage = f.hasLast ? end.fraction : 0.0L;
  }
  return spans;
}

// Single-precision running sums of the three channels.
struct Sum {
  float y = 0.0f, u = 0.0f, v = 0.0f;
  void add(const YuvCell& c) {
    y += c.y;
    u += c.u;
    v += c.v;
  }
};

// What a partial column contributes: the sum over the pixel's whole rows and the two corner
// cells in its partial rows (zero where that row is whole).
struct ColumnSums {
  Sum whole;
  YuvCell first{0.0f, 0.0f, 0.0f};
  YuvCell last{0.0f, 0.0f, 0.0f};
};

// rows[k] is interior column 0 of source row k + base.
struct RowsFrom {
  const YuvCell* const* rows;
  int32_t base;
  const YuvCell* operator()(int32_t r) const { return rows[r - base]; }
};

ColumnSums SumColumn(const RowsFrom& rowAt, int32_t column, const AreaFootprint& rows) {
  ColumnSums s;
  for (int32_t r = rows.wholeBegin; r < rows.wholeEnd; ++r) s.whole.add(rowAt(r)[column]);
  if (rows.hasFirst) s.first = rowAt(rows.first)[column];
  if (rows.hasLast) s.last = rowAt(rows.last)[column];
  return s;
}

// The weighted sum of one channel over a target pixel's footprint, formed in extended
// precision from the single-precision sums.
long double Combine(float whole, float firstRow, float lastRow, const AreaFootprint& rows,
                    long double leftCoverage, float leftWhole, float leftFirst, float leftLast,
                    long double rightCoverage, float rightWhole, float rightFirst,
                    float rightLast) {
  const long double a0 = rows.firstCoverage;
  const long double a1 = rows.lastCoverage;
  return whole + a0 * firstRow + a1 * lastRow + leftCoverage * leftWhole +
         (leftCoverage * a0) * leftFirst + (leftCoverage * a1) * leftLast +
         rightCoverage * rightWhole + (rightCoverage * a0) * rightFirst +
         (rightCoverage * a1) * rightLast;
}

// Calls emit(i, y, u, v) with the mean cell of each target pixel i of the row.
template <class Emit>
void AverageRow(const RowsFrom& rowAt, const AreaFootprint& rows,
                const std::vector<AreaFootprint>& columns, long double area, const Emit& emit) {
  // The partial column shared with the pixel on the left, summed once for both.
  ColumnSums carried;
  for (size_t i = 0; i < columns.size(); ++i) {
    const AreaFootprint& cols = columns[i];
    Sum whole, firstRow, lastRow;
    for (int32_t r = rows.wholeBegin; r < rows.wholeEnd; ++r) {
      const YuvCell* row = rowAt(r);
      for (int32_t c = cols.wholeBegin; c < cols.wholeEnd; ++c) whole.add(row[c]);
    }
    if (rows.hasFirst) {
      const YuvCell* row = rowAt(rows.first);
      for (int32_t c = cols.wholeBegin; c < cols.wholeEnd; ++c) firstRow.add(row[c]);
    }
    if (rows.hasLast) {
      const YuvCell* row = rowAt(rows.last);
      for (int32_t c = cols.wholeBegin; c < cols.wholeEnd; ++c) lastRow.add(row[c]);
    }
    const ColumnSums left = cols.hasFirst ? carried : ColumnSums{};
    const ColumnSums right = cols.hasLast ? SumColumn(rowAt, cols.last, rows) : ColumnSums{};
    const long double bL = cols.firstCoverage;
    const long double bR = cols.lastCoverage;
    const long double y =
        Combine(whole.y, firstRow.y, lastRow.y, rows, bL, left.whole.y, left.first.y, left.last.y,
                bR, right.whole.y, right.first.y, right.last.y);
    const long double u =
        Combine(whole.u, firstRow.u, lastRow.u, rows, bL, left.whole.u, left.first.u, left.last.u,
                bR, right.whole.u, right.first.u, right.last.u);
    const long double v =
        Combine(whole.v, firstRow.v, lastRow.v, rows, bL, left.whole.v, left.first.v, left.last.v,
                bR, right.whole.v, right.first.v, right.last.v);
    emit(i, y / area, u / area, v / area);
    carried = right;
  }
}

// Where a footprint covers whole pixels only, as when the sizes divide exactly, every partial
// term of Combine is zero and the mean is the single-precision sum over its cells divided by the
// area. That division rounds once here in double and once in extended precision in the
// reference, so 2^-52 of the quotient bounds their difference, and the conversion in double
// within that bound settles nearly every pixel; the rest take the reference's arithmetic.
void WriteWholeRow(const RowsFrom& rowAt, const AreaFootprint& rows,
                   const std::vector<AreaFootprint>& columns, long double area, uint32_t* out) {
  const auto areaInDouble = static_cast<double>(area);
  for (size_t i = 0; i < columns.size(); ++i) {
    const AreaFootprint& cols = columns[i];
    Sum whole;
    for (int32_t r = rows.wholeBegin; r < rows.wholeEnd; ++r) {
      const YuvCell* row = rowAt(r);
      for (int32_t c = cols.wholeBegin; c < cols.wholeEnd; ++c) whole.add(row[c]);
    }
    const double y = whole.y / areaInDouble;
    const double u = whole.u / areaInDouble;
    const double v = whole.v / areaInDouble;
    constexpr double kQuotientError = 0x1p-52;
    if (!fast::YuvToRgbWithin(y, u, v, std::abs(y) * kQuotientError, std::abs(u) * kQuotientError,
                              std::abs(v) * kQuotientError, out[i])) {
      out[i] = YuvToRgb(whole.y / area, whole.u / area, whole.v / area);
    }
  }
}

// The cells are exact, so the conversion in double needs no bound of its own; the rare
// channel it cannot settle takes the extended-precision conversion.
void ConvertRow(const YuvCell* row, int32_t width, uint32_t* out) {
  for (int32_t x = 0; x < width; ++x) {
    const YuvCell& c = row[x];
    if (!fast::YuvToRgbWithin(c.y, c.u, c.v, 0, 0, 0, out[x])) out[x] = YuvToRgb(c);
  }
}

int32_t FirstRowOf(const AreaFootprint& f) {
  return f.hasFirst ? f.first : f.wholeBegin;
}
int32_t EndRowOf(const AreaFootprint& f) {
  return f.hasLast ? f.last + 1 : f.wholeEnd;
}

}  // namespace

AreaWriteBack::AreaWriteBack(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                             int32_t targetHeight)
    : columns_(AreaFootprints(sourceWidth, targetWidth)),
      rows_(AreaFootprints(sourceHeight, targetHeight)),
      area_(static_cast<long double>(int64_t{sourceWidth} * sourceHeight) /
            static_cast<long double>(int64_t{targetWidth} * targetHeight)),
      plain_(sourceWidth == targetWidth && sourceHeight == targetHeight),
      wholeColumns_(sourceWidth % targetWidth == 0 &&
                    static_cast<long double>(static_cast<double>(area_)) == area_) {}

int32_t AreaWriteBack::firstRow(int32_t j) const {
  return FirstRowOf(rows_[static_cast<size_t>(j)]);
}

int32_t AreaWriteBack::endRow(int32_t j) const {
  return EndRowOf(rows_[static_cast<size_t>(j)]);
}

int32_t AreaWriteBack::maxRowsPerTarget() const {
  int32_t most = 0;
  for (const AreaFootprint& f : rows_) most = std::max(most, EndRowOf(f) - FirstRowOf(f));
  return most;
}

void AreaWriteBack::writeRow(int32_t j, const YuvCell* const* rows, uint32_t* out) const {
  if (plain_) {
    ConvertRow(rows[0], targetWidth(), out);
    return;
  }
  const AreaFootprint& footprint = rows_[static_cast<size_t>(j)];
  if (wholeColumns_ && !footprint.hasFirst && !footprint.hasLast) {
    WriteWholeRow(RowsFrom{rows, FirstRowOf(footprint)}, footprint, columns_, area_, out);
    return;
  }
  AverageRow(
      RowsFrom{rows, FirstRowOf(footprint)}, footprint, columns_, area_,
      [out](size_t i, long double y, long double u, long double v) { out[i] = YuvToRgb(y, u, v); });
}

void AreaWriteBack::averageRow(int32_t j, const YuvCell* const* rows, MeanCell* out) const {
  if (plain_) {
    for (int32_t x = 0; x < targetWidth(); ++x) out[x] = {rows[0][x].y, rows[0][x].u, rows[0][x].v};
    return;
  }
  const AreaFootprint& footprint = rows_[static_cast<size_t>(j)];
  AverageRow(RowsFrom{rows, FirstRowOf(footprint)}, footprint, columns_, area_,
             [out](size_t i, long double y, long double u, long double v) {
               out[i] = {y, u, v};
             });
}

Status WriteBackFloatImage(const FloatImage& source, Bitmap32& destination, unsigned workers) {
  const int32_t ws = source.width();
  const int32_t hs = source.height();
  const int32_t wd = destination.width;
  const int32_t hd = destination.height;
  if (wd < 1 || hd < 1 || wd > ws || hd > hs ||
      destination.pixels.size() != static_cast<size_t>(wd) * static_cast<size_t>(hd)) {
    return MakeError(ErrorCode::InvalidArgument,
                     "The target of the write-back must be between 1 x 1 and the working "
                     "image's size.");
  }
  const AreaWriteBack writeBack(ws, hs, wd, hd);
  uint32_t* out = destination.pixels.data();
  // A target row costs about one pass over its band of source rows.
  const int64_t cellsPerTargetRow = int64_t{ws} * writeBack.maxRowsPerTarget();
  ForEachRowBlock(hd, cellsPerTargetRow, workers, [&](int32_t begin, int32_t end) {
    std::vector<const YuvCell*> rows;
    for (int32_t j = begin; j < end; ++j) {
      rows.clear();
      for (int32_t r = writeBack.firstRow(j); r < writeBack.endRow(j); ++r)
        rows.push_back(&source.at(0, r));
      writeBack.writeRow(j, rows.data(), out + static_cast<size_t>(j) * wd);
    }
  });
  return Status::Ok();
}

}  // namespace pict
