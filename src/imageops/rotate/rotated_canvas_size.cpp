#include "imageops/rotate/rotated_canvas_size.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace pict {

CanvasSize RotatedCanvasSize(int64_t width, int64_t height, const RotationSplit& split) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  // One pixel more on each axis so that the box also holds the interpolated edge.
  const long double a = static_cast<long double>(width + 1);
  const long double b = static_cast<long double>(height + 1);
  const long double d = std::sqrt(a * a + b * b);
  const long double beta = std::asin(a / d);
  const long double alpha = kPi / 2 - beta;
  const long double angle = split.reducedDegrees * (kPi / 180);

  // A cos t + B sin t = D sin(beta + t) and B cos t + A sin t = D sin(alpha + t).
  CanvasSize size{static_cast<int64_t>(std::ceil(d * std::sin(beta + angle))),
                  static_cast<int64_t>(std::ceil(d * std::sin(alpha + angle)))};
  if (split.extraTurn) std::swap(size.width, size.height);
  if ((size.width - width) % 2 != 0) ++size.width;
  if ((size.height - height) % 2 != 0) ++size.height;
  size.width = std::max(size.width, width + 2);
  size.height = std::max(size.height, height + 2);
  return size;
}

}  // namespace pict
