#include "imageops/float_image/lanczos3.h"

#include <cmath>

namespace pict {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kHalfRootThree = 0.866025403784438646763723170752936183L;  // sin(pi/3)
// L(x) = sin(pi x) sin(pi x / 3) / (pi x)(pi x / 3)
constexpr long double kKernelScale = 3.0L / (kPi * kPi);

constexpr std::array<long double, 6> kCentreTapOnly = {0.0L, 0.0L, 1.0L, 0.0L, 0.0L, 0.0L};

}  // namespace

// The six arguments differ from t by whole numbers, so the sine and cosine of u = pi t / 3
// give every sine the kernel needs, through the angle-sum identities:
//   sin(pi a) is +-sin(3u) for every tap, and sin(pi a / 3) is one of sin u, sin(u +- pi/3)
//   and sin(u + 2 pi/3) up to sign.
// This keeps the extended-precision result of the kernel as written while one call replaces
// twelve, which matters because rotation needs two weight sets for every pixel.
std::array<long double, 6> Lanczos3Weights(long double t) {
  if (t == 0.0L) return kCentreTapOnly;
  // u = v + pi/6 with |v| <= pi/6 for t in [0, 1): below pi/4 the library's sine and cosine
  // need no costly argument reduction.
  const long double v = kPi * (t - 0.5L) / 3.0L;
  const long double sv = std::sin(v);
  const long double cv = std::cos(v);
  const long double su = kHalfRootThree * sv + 0.5L * cv;  // sin u
  const long double cu = kHalfRootThree * cv - 0.5L * sv;  // cos u
  const long double s = su * (3.0L - 4.0L * su * su);      // sin(3u) = sin(pi t)
  const long double half = 0.5L * su;
  const long double rootCos = kHalfRootThree * cu;
  // sin(pi a) and sin(pi a / 3) for a = t + 2, t + 1, t, 1 - t, 2 - t, 3 - t.
  const long double outer[6] = {s, -s, s, s, -s, s};
  const long double inner[6] = {rootCos - half, rootCos + half, su,
                                rootCos - half, rootCos + half, su};
  const long double args[6] = {t + 2.0L, t + 1.0L, t, 1.0L - t, 2.0L - t, 3.0L - t};
  std::array<long double, 6> w;
  for (int k = 0; k < 6; ++k) {
    const long double a = args[k];
    w[k] = a == 0.0L ? 1.0L : kKernelScale * outer[k] * inner[k] / (a * a);
  }
  const long double sum = w[0] + w[1] + w[2] + w[3] + w[4] + w[5];
  if (sum == 0.0L || std::isnan(sum)) return kCentreTapOnly;
  for (auto& weight : w) weight /= sum;
  return w;
}

}  // namespace pict
