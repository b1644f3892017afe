#include "imageops/float_image/enlarge_float_image.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>

#include "imageops/float_image/lanczos3.h"
#include "imageops/float_image/write_back.h"

namespace pict {

namespace {

using Weights = std::array<long double, 6>;

// One interpolation offset: the weights for t and, reversed, for 1 - t.
struct Phase {
  Weights forward;
  Weights backward;
};

std::vector<Phase> Phases(int32_t factor) {
  std::vector<Phase> phases;
  for (const Weights& w : EnlargementPhases(factor)) {
    Weights reversed;
    std::reverse_copy(w.begin(), w.end(), reversed.begin());
    phases.push_back({w, reversed});
  }
  return phases;
}

// Six taps starting at `s` (source sample i - 2), `stride` cells apart, summed in extended
// precision from the first tap to the last. The three channels share each weight as it is
// loaded, which keeps the sums in the same order as one channel at a time.
YuvCell Interpolate(const YuvCell* s, ptrdiff_t stride, const Weights& w) {
  long double y = w[0] * s[0].y;
  long double u = w[0] * s[0].u;
  long double v = w[0] * s[0].v;
  for (int j = 1; j < 6; ++j) {
    const long double weight = w[static_cast<size_t>(j)];
    const YuvCell& c = s[j * stride];
    y += weight * c.y;
    u += weight * c.u;
    v += weight * c.v;
  }
  return {static_cast<float>(y), static_cast<float>(u), static_cast<float>(v)};
}

// Where output p of an enlarged axis of `length` source samples takes its value from: a copy
// of one source sample, or the interpolation in the interval after `sample` with `weights`.
struct OutputSource {
  int32_t sample;
  const Weights* weights;  // nullptr: copy `sample`
};

OutputSource SourceOf(int32_t p, int32_t length, int32_t factor, const std::vector<Phase>& phases) {
  const int32_t m = factor / 2;
  if (p < m) return {0, nullptr};
  if (p >= factor * length - m) return {length - 1, nullptr};
  const int32_t q = p - m;
  const int32_t i = q / factor;
  int32_t r = q % factor;
  if (factor % 2 == 1) {
    if (r == 0) return {i, nullptr};
    --r;  // odd factors: offsets 1 .. m forward, m + 1 .. n - 1 mirrored
    if (r < m) return {i, &phases[static_cast<size_t>(r)].forward};
    return {i, &phases[static_cast<size_t>(factor - 2 - r)].backward};
  }
  if (r < m) return {i, &phases[static_cast<size_t>(r)].forward};
  return {i, &phases[static_cast<size_t>(factor - 1 - r)].backward};
}

void EnlargeRows(const FloatImage& source, int32_t factor, const std::vector<Phase>& phases,
                 FloatImage& out, unsigned workers) {
  const int32_t w = source.width();
  const int32_t m = factor / 2;
  const int32_t firstForward = factor % 2 == 1 ? m + 1 : m;
  ForEachRowBlock(source.height(), out.width(), workers, [&](int32_t begin, int32_t end) {
    for (int32_t y = begin; y < end; ++y) {
      const YuvCell* src = &source.at(0, y);
      YuvCell* dst = &out.at(0, y);
      std::fill(dst, dst + m, src[0]);
      std::fill(dst + out.width() - m, dst + out.width(), src[w - 1]);
      if (factor % 2 == 1)
        for (int32_t i = 0; i < w; ++i) dst[factor * i + m] = src[i];
      for (int32_t i = 0; i + 1 < w; ++i) {
        const YuvCell* taps = src + i - 2;
        YuvCell* interval = dst + factor * i;
        for (int32_t k = 0; k < m; ++k) {
          const Phase& phase = phases[static_cast<size_t>(k)];
          interval[firstForward + k] = Interpolate(taps, 1, phase.forward);
          interval[m + factor - 1 - k] = Interpolate(taps, 1, phase.backward);
        }
      }
    }
  });
}

// Output row q of a vertical enlargement: the source row it copies, or `scratch` (one row of
// cells) filled with the interpolated row.
const YuvCell* VerticalRow(const FloatImage& source, int32_t q, int32_t factor,
                           const std::vector<Phase>& phases, YuvCell* scratch) {
  const OutputSource from = SourceOf(q, source.height(), factor, phases);
  const YuvCell* src = &source.at(0, from.sample);
  if (!from.weights) return src;
  const ptrdiff_t stride = source.stride();
  const YuvCell* taps = src - 2 * stride;
  for (int32_t x = 0; x < source.width(); ++x)
    scratch[x] = Interpolate(taps + x, stride, *from.weights);
  return scratch;
}

void EnlargeColumns(const FloatImage& source, int32_t factor, const std::vector<Phase>& phases,
                    FloatImage& out, unsigned workers) {
  const int32_t w = source.width();
  ForEachRowBlock(out.height(), w, workers, [&](int32_t begin, int32_t end) {
    for (int32_t q = begin; q < end; ++q) {
      YuvCell* dst = &out.at(0, q);
      const YuvCell* row = VerticalRow(source, q, factor, phases, dst);
      if (row != dst) std::copy(row, row + w, dst);
    }
  });
}

}  // namespace

std::vector<std::array<long double, 6>> EnlargementPhases(int32_t factor) {
  std::vector<Weights> table;
  const int32_t m = factor / 2;
  for (int32_t k = 0; k < m; ++k) {
    const long double t = factor % 2 == 1 ? static_cast<long double>(k + 1) / factor
                                          : static_cast<long double>(2 * k + 1) / (2.0L * factor);
    table.push_back(Lanczos3Weights(t));
  }
  return table;
}

Result<FloatImage> EnlargeFloatImage(const FloatImage& source, Axis axis, int32_t factor,
                                     unsigned workers) {
  if (factor < 1) {
    return MakeError(ErrorCode::InvalidArgument, "An enlargement needs a factor of at least 1.");
  }
  const int32_t length = axis == Axis::Horizontal ? source.width() : source.height();
  // The cell rows are addressed with 32-bit counts, border included.
  if (int64_t{length} * factor > (int64_t{1} << 30)) {
    return MakeError(ErrorCode::TooLarge, "The enlarged working image would have " +
                                              std::to_string(int64_t{length} * factor) +
                                              " pixels along one side.");
  }
  const int32_t w = axis == Axis::Horizontal ? source.width() * factor : source.width();
  const int32_t h = axis == Axis::Vertical ? source.height() * factor : source.height();
  auto allocated = FloatImage::Allocate(w, h);
  if (!allocated) return allocated.error();
  FloatImage out = std::move(allocated).value();
  const std::vector<Phase> phases = Phases(factor);
  if (axis == Axis::Horizontal) {
    EnlargeRows(source, factor, phases, out, workers);
  } else {
    EnlargeColumns(source, factor, phases, out, workers);
  }
  FillBorder(out);
  return out;
}

Status EnlargeVerticallyInto(const FloatImage& source, int32_t factor, Bitmap32& destination,
                             unsigned workers) {
  const int32_t w = source.width();
  if (factor < 1 || int64_t{source.height()} * factor != destination.height ||
      destination.width < 1 || destination.width > w ||
      destination.pixels.size() !=
          static_cast<size_t>(destination.width) * static_cast<size_t>(destination.height)) {
    return MakeError(ErrorCode::InvalidArgument,
                     "The target must be the enlarged height and at most the image's width.");
  }
  const std::vector<Phase> phases = Phases(factor);
  const RowWriteBack writeBack(w, destination.width);
  std::vector<std::vector<YuvCell>> scratch(RowBlockCount(destination.height, w, workers));
  try {
    for (auto& rowCells : scratch) rowCells.resize(static_cast<size_t>(w));
  } catch (const std::bad_alloc&) {
    return MakeError(ErrorCode::TooLarge, "There is not enough memory to enlarge the picture.");
  }
  uint32_t* out = destination.pixels.data();
  RunBlocks(static_cast<unsigned>(scratch.size()), workers, [&](unsigned b) {
    const auto blocks = static_cast<unsigned>(scratch.size());
    const int32_t end = RowBlockStart(destination.height, blocks, b + 1);
    for (int32_t q = RowBlockStart(destination.height, blocks, b); q < end; ++q) {
      const YuvCell* row = VerticalRow(source, q, factor, phases, scratch[b].data());
      writeBack.write(row, out + static_cast<size_t>(q) * destination.width);
    }
  });
  return Status::Ok();
}

}  // namespace pict
