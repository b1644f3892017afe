#include "imageops/float_image/lanczos3.h"

#include <cmath>

namespace pict {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

long double Sinc(long double x) {
  if (x == 0.0L) return 1.0L;
  const long double px = kPi * x;
  return std::sin(px) / px;
}

long double Lanczos3(long double x) {
  return Sinc(x) * Sinc(x / 3.0L);
}

constexpr std::array<long double, 6> kCentreTapOnly = {0.0L, 0.0L, 1.0L, 0.0L, 0.0L, 0.0L};

}  // namespace

std::array<long double, 6> Lanczos3Weights(long double t) {
  if (t == 0.0L) return kCentreTapOnly;
  std::array<long double, 6> w = {Lanczos3(t + 2.0L), Lanczos3(t + 1.0L), Lanczos3(t),
                                  Lanczos3(1.0L - t), Lanczos3(2.0L - t), Lanczos3(3.0L - t)};
  const long double sum = w[0] + w[1] + w[2] + w[3] + w[4] + w[5];
  if (sum == 0.0L || std::isnan(sum)) return kCentreTapOnly;
  for (auto& weight : w) weight /= sum;
  return w;
}

}  // namespace pict
