/*
 * Enlarges the working image along one axis by a whole factor. The kernel prepares the weights for
 * every offset between two samples once, forward and mirrored, and the pixel loops only look them
 * up. Horizontal work writes each row interval by interval; vertical work asks for the origin of
 * each output row and blends six whole source rows, so both paths must place outputs by the same
 * rule. The source's border must already be filled, because taps near the edges read it.
 */
#include "imageops/float_image/enlarge_float_image.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/grouped_number.h"
#include "core/translation.h"
#include "imageops/float_image/lanczos3.h"

namespace pict {

namespace {

using Weights = EnlargementKernel::Weights;
using PhaseWeights = EnlargementKernel::PhaseWeights;

// The reference: six taps, tap(0) .. tap(5), weighted and summed in extended precision from
// the first to the last. The three channels share each weight as it is loaded, which keeps
// every channel's sum in the same order as one channel at a time.
template <class Tap>
YuvCell InterpolateExactly(const Tap& tap, const Weights& w) {
  // The first product starts each sum, as in SettledCell: adding it to +0 would turn a negative
  // zero into a positive one, and the two paths would differ in that bit.
  const YuvCell& first = tap(0);
  long double y = w[0] * first.y;
  long double u = w[0] * first.u;
  long double v = w[0] * first.v;
  for (int j = 1; j < 6; ++j) {
    const long double weight = w[static_cast<size_t>(j)];
    const YuvCell& c = tap(j);
    y += weight * c.y;
    u += weight * c.u;
    v += weight * c.v;
  }
  return {static_cast<float>(y), static_cast<float>(u), static_cast<float>(v)};
}

// The same sums in double where the bound settles all three, else the reference.
template <class Tap>
YuvCell Interpolate(const Tap& tap, const PhaseWeights& w) {
  // Stays unwritten when SettledCell returns false, so it must not be read on that path.
  YuvCell out;
  if (SettledCell(tap, w.fast, out)) return out;
  return InterpolateExactly(tap, w.exact);
}

}  // namespace

std::vector<std::array<long double, 6>> EnlargementPhases(int32_t factor) {
  std::vector<Weights> table;
  const int32_t m = factor / 2;
  for (int32_t k = 0; k < m; ++k) {
    // Factor 5 gives t = 1/5 and 2/5; factor 4 gives 1/8 and 3/8, since an even factor never lands
    // on a sample. Factor 1 has m = 0 and an empty table.
    const long double t = factor % 2 == 1 ? static_cast<long double>(k + 1) / factor
                                          : static_cast<long double>(2 * k + 1) / (2.0L * factor);
    table.push_back(Lanczos3Weights(t));
  }
  return table;
}

EnlargementKernel::EnlargementKernel(int32_t factor, double boundScale) : factor_(factor) {
  for (const Weights& w : EnlargementPhases(factor)) {
    Weights reversed;
    std::reverse_copy(w.begin(), w.end(), reversed.begin());
    // The mirrored set is stored too, so that its sums also run from the first tap to the last;
    // walking the forward weights backwards would change the rounding order.
    phases_.push_back(
        {{w, MakeFastTaps(w, boundScale)}, {reversed, MakeFastTaps(reversed, boundScale)}});
  }
}

void EnlargementKernel::enlargeRow(const YuvCell* source, int32_t length, YuvCell* out) const {
  const int32_t n = factor_;
  const int32_t m = n / 2;
  const int32_t outLength = n * length;
  // These outputs lie outside the first and last sample centres: for factor 4, output 0 stands for
  // position -0.375. For factor 1 both fills are empty and the copy loop below does all the work.
  std::fill(out, out + m, source[0]);
  std::fill(out + outLength - m, out + outLength, source[length - 1]);
  if (n % 2 == 1)
    for (int32_t i = 0; i < length; ++i) out[n * i + m] = source[i];
  // Even factors start the interval's outputs at offset m, odd ones after the copy at m.
  const int32_t firstForward = n % 2 == 1 ? m + 1 : m;
  for (int32_t i = 0; i + 1 < length; ++i) {
    // With i from 0 to length - 2, the taps run from source[-2] to source[length + 1], which is
    // why two border cells are needed on each side.
    const YuvCell* taps = source + i - 2;
    auto tap = [taps](int j) -> const YuvCell& { return taps[j]; };
    YuvCell* interval = out + n * i;
    for (int32_t k = 0; k < m; ++k) {
      const Phase& phase = phases_[static_cast<size_t>(k)];
      // Factor 3 has m = 1: interval[2] takes the forward weights (t = 1/3) and interval[3] the
      // backward ones (t = 2/3), between the copies at 1 and 4.
      interval[firstForward + k] = Interpolate(tap, phase.forward);
      interval[m + n - 1 - k] = Interpolate(tap, phase.backward);
    }
  }
}

// Must agree with the layout in enlargeRow. For factor 4, p = 4 gives q = 2, i = 0, r = 2, hence
// phase 1 backward, t = 5/8. The returned weights point into phases_, so they are valid only while
// this kernel lives.
EnlargementKernel::Source EnlargementKernel::sourceOf(int32_t p, int32_t length) const {
  const int32_t n = factor_;
  const int32_t m = n / 2;
  if (p < m) return {0, nullptr};
  if (p >= n * length - m) return {length - 1, nullptr};
  const int32_t q = p - m;
  const int32_t i = q / n;
  int32_t r = q % n;
  if (n % 2 == 1) {
    if (r == 0) return {i, nullptr};
    --r;  // odd factors: offsets 1 .. m forward, m + 1 .. n - 1 mirrored
    if (r < m) return {i, &phases_[static_cast<size_t>(r)].forward};
    return {i, &phases_[static_cast<size_t>(n - 2 - r)].backward};
  }
  if (r < m) return {i, &phases_[static_cast<size_t>(r)].forward};
  return {i, &phases_[static_cast<size_t>(n - 1 - r)].backward};
}

void EnlargementKernel::interpolateRows(const YuvCell* const taps[6], int32_t width,
                                        const PhaseWeights& weights, YuvCell* out) {
  for (int32_t x = 0; x < width; ++x) {
    out[x] = Interpolate([taps, x](int j) -> const YuvCell& { return taps[j][x]; }, weights);
  }
}

Result<FloatImage> EnlargeFloatImage(const FloatImage& source, Axis axis, int32_t factor,
                                     unsigned workers) {
  if (factor < 1) {
    return MakeError(ErrorCode::InvalidArgument, "An enlargement needs a factor of at least 1.");
  }
  const int32_t length = axis == Axis::Horizontal ? source.width() : source.height();
  // The cell rows are addressed with 32-bit counts, border included.
  if (int64_t{length} * factor > (int64_t{1} << 30)) {
    return MakeError(
        ErrorCode::TooLarge,
        Substitute(Tr("Message", "The enlarged working image would have %1 pixels along one side."),
                   {GroupedNumber(int64_t{length} * factor)}));
  }
  // The limit above keeps this product within 32 bits, so it must be checked first.
  const int32_t w = axis == Axis::Horizontal ? source.width() * factor : source.width();
  const int32_t h = axis == Axis::Vertical ? source.height() * factor : source.height();
  auto allocated = FloatImage::Allocate(w, h);
  if (!allocated) return allocated.error();
  FloatImage out = std::move(allocated).value();
  const EnlargementKernel kernel(factor);
  if (axis == Axis::Horizontal) {
    // Blocks write separate output rows and only read the source and the kernel, so they need no
    // locking.
    ForEachRowBlock(h, w, workers, [&](int32_t begin, int32_t end) {
      for (int32_t y = begin; y < end; ++y)
        kernel.enlargeRow(&source.at(0, y), source.width(), &out.at(0, y));
    });
  } else {
    ForEachRowBlock(h, w, workers, [&](int32_t begin, int32_t end) {
      for (int32_t q = begin; q < end; ++q) {
        const EnlargementKernel::Source from = kernel.sourceOf(q, source.height());
        YuvCell* dst = &out.at(0, q);
        if (!from.weights) {
          const YuvCell* row = &source.at(0, from.sample);
          std::copy(row, row + w, dst);
          continue;
        }
        // Taps above and below the picture read the border rows, copies of the edge rows.
        const YuvCell* taps[6];
        // Weights come only with samples 0 .. height - 2, so the rows asked for span -2 .. height
        // + 1, exactly the cell rows that exist.
        for (int j = 0; j < 6; ++j) taps[j] = &source.at(0, from.sample - 2 + j);
        EnlargementKernel::interpolateRows(taps, w, *from.weights, dst);
      }
    });
  }
  // The loops wrote interior cells only, and Allocate leaves the border unwritten.
  FillBorder(out);
  return out;
}

}  // namespace pict
