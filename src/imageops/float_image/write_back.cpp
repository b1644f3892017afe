#include "imageops/float_image/write_back.h"

#include <vector>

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

}  // namespace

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

namespace {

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

// RowAt(r) gives interior column 0 of source row r.
template <class RowAt>
ColumnSums SumColumn(const RowAt& rowAt, int32_t column, const AreaFootprint& rows) {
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

template <class RowAt>
void AverageRow(const RowAt& rowAt, const AreaFootprint& rows,
                const std::vector<AreaFootprint>& columns, long double area, uint32_t* out) {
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
    out[i] = YuvToRgb(y / area, u / area, v / area);
    carried = right;
  }
}

void ConvertRow(const YuvCell* row, int32_t width, uint32_t* out) {
  for (int32_t x = 0; x < width; ++x) out[x] = YuvToRgb(row[x]);
}

}  // namespace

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
  uint32_t* out = destination.pixels.data();
  if (wd == ws && hd == hs) {
    ForEachRowBlock(hd, wd, workers, [&](int32_t begin, int32_t end) {
      for (int32_t y = begin; y < end; ++y) {
        ConvertRow(&source.at(0, y), wd, out + static_cast<size_t>(y) * wd);
      }
    });
    return Status::Ok();
  }
  const std::vector<AreaFootprint> columns = AreaFootprints(ws, wd);
  const std::vector<AreaFootprint> rows = AreaFootprints(hs, hd);
  auto rowAt = [&source](int32_t r) { return &source.at(0, r); };
  const long double area =
      static_cast<long double>(int64_t{ws} * hs) / static_cast<long double>(int64_t{wd} * hd);
  // A target row costs about one pass over its band of source rows.
  const int64_t cellsPerTargetRow = int64_t{ws} * ((hs + hd - 1) / hd + 1);
  ForEachRowBlock(hd, cellsPerTargetRow, workers, [&](int32_t begin, int32_t end) {
    for (int32_t j = begin; j < end; ++j) {
      AverageRow(rowAt, rows[static_cast<size_t>(j)], columns, area,
                 out + static_cast<size_t>(j) * wd);
    }
  });
  return Status::Ok();
}

RowWriteBack::RowWriteBack(int32_t sourceWidth, int32_t targetWidth)
    : columns_(AreaFootprints(sourceWidth, targetWidth)),
      area_(static_cast<long double>(sourceWidth) / static_cast<long double>(targetWidth)),
      plain_(sourceWidth == targetWidth) {}

void RowWriteBack::write(const YuvCell* sourceRow, uint32_t* targetRow) const {
  if (plain_) {
    ConvertRow(sourceRow, static_cast<int32_t>(columns_.size()), targetRow);
    return;
  }
  // The row is its own footprint in the other direction: one whole row, no partial ones.
  AreaFootprint single;
  single.wholeEnd = 1;
  AverageRow([sourceRow](int32_t) { return sourceRow; }, single, columns_, area_, targetRow);
}

}  // namespace pict
