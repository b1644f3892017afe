#include "imageops/float_image/enlarge_float_image.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "imageops/float_image/lanczos3.h"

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
// precision from the first tap to the last.
YuvCell Interpolate(const YuvCell* s, ptrdiff_t stride, const Weights& w) {
  const YuvCell& a = s[0];
  const YuvCell& b = s[stride];
  const YuvCell& c = s[2 * stride];
  const YuvCell& d = s[3 * stride];
  const YuvCell& e = s[4 * stride];
  const YuvCell& f = s[5 * stride];
  const long double y = w[0] * a.y + w[1] * b.y + w[2] * c.y + w[3] * d.y + w[4] * e.y + w[5] * f.y;
  const long double u = w[0] * a.u + w[1] * b.u + w[2] * c.u + w[3] * d.u + w[4] * e.u + w[5] * f.u;
  const long double v = w[0] * a.v + w[1] * b.v + w[2] * c.v + w[3] * d.v + w[4] * e.v + w[5] * f.v;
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

void EnlargeColumns(const FloatImage& source, int32_t factor, const std::vector<Phase>& phases,
                    FloatImage& out, unsigned workers) {
  const int32_t w = source.width();
  const ptrdiff_t stride = source.stride();
  ForEachRowBlock(out.height(), w, workers, [&](int32_t begin, int32_t end) {
    for (int32_t q = begin; q < end; ++q) {
      const OutputSource from = SourceOf(q, source.height(), factor, phases);
      const YuvCell* src = &source.at(0, from.sample);
      YuvCell* dst = &out.at(0, q);
      if (!from.weights) {
        std::copy(src, src + w, dst);
        continue;
      }
      const YuvCell* taps = src - 2 * stride;
      for (int32_t x = 0; x < w; ++x) dst[x] = Interpolate(taps + x, stride, *from.weights);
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

}  // namespace pict
