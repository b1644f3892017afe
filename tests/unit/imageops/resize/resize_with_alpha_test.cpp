#include <gtest/gtest.h>

#include <cmath>

#include "core/alpha.h"
#include "core/standalone_operand.h"
#include "imageops/float_image/lanczos3.h"
#include "imageops/resize/resize_operand.h"
#include "imageops/resize/resize_with_alpha.h"
#include "imageops/resize/streamed_resize.h"
#include "unit/imageops/premultiplied_reference.h"

namespace pict {
namespace {

using test::Planes;

// One axis of the slow reference, x (across) or storage rows; `line(planes, i)` and
// `set(planes, i, value)` read and write sample i of one line of one channel.
struct AxisView {
  bool across;
  int32_t length(const Planes& p) const { return across ? p.width : p.height; }
  int32_t lines(const Planes& p) const { return across ? p.height : p.width; }
  long double get(const Planes& p, int c, int32_t line, int32_t i) const {
    return across ? p.at(c, i, line) : p.at(c, line, i);
  }
  long double& ref(Planes& p, int c, int32_t line, int32_t i) const {
    return across ? p.at(c, i, line) : p.at(c, line, i);
  }
  Planes resized(const Planes& p, int32_t n) const {
    return across ? Planes(n, p.height) : Planes(p.width, n);
  }
};

// Enlargement by a whole factor: output p samples position (p + 0.5) / factor - 0.5 with the
// six Lanczos-3 taps, edge samples repeated past the ends and no extrapolation beyond them.
Planes Enlarge(const Planes& in, AxisView axis, int32_t factor) {
  const int32_t n = axis.length(in);
  Planes out = axis.resized(in, n * factor);
  for (int c = 0; c < 4; ++c)
    for (int32_t line = 0; line < axis.lines(in); ++line)
      for (int32_t p = 0; p < n * factor; ++p) {
        const long double position = std::clamp<long double>((p + 0.5L) / factor - 0.5L, 0, n - 1);
        const auto i = static_cast<int32_t>(position);
        const auto w = Lanczos3Weights(position - i);
        long double sum = 0;
        for (int32_t k = 0; k < 6; ++k)
          sum += w[static_cast<size_t>(k)] * axis.get(in, c, line, std::clamp(i - 2 + k, 0, n - 1));
        axis.ref(out, c, line, p) = sum;
      }
  return out;
}

// Reduction by exact areas: target i covers i * n / t to (i + 1) * n / t.
Planes Reduce(const Planes& in, AxisView axis, int32_t target) {
  const int32_t n = axis.length(in);
  Planes out = axis.resized(in, target);
  for (int c = 0; c < 4; ++c)
    for (int32_t line = 0; line < axis.lines(in); ++line)
      for (int32_t i = 0; i < target; ++i) {
        const long double begin = static_cast<long double>(i) * n / target;
        const long double end = static_cast<long double>(i + 1) * n / target;
        long double sum = 0;
        for (int32_t k = static_cast<int32_t>(begin); k < n && k < end; ++k)
          sum += (std::min<long double>(end, k + 1) - std::max<long double>(begin, k)) *
                 axis.get(in, c, line, k);
        axis.ref(out, c, line, i) = sum / (end - begin);
      }
  return out;
}

Bitmap32 ReferenceResize(const Bitmap32& picture, int32_t width, int32_t height) {
  Planes planes = test::PlanesOf(picture);
  const AxisView across{true}, upward{false};
  if (int32_t f = EnlargementFactor(picture.width, width); f > 1)
    planes = Enlarge(planes, across, f);
  if (int32_t f = EnlargementFactor(picture.height, height); f > 1)
    planes = Enlarge(planes, upward, f);
  planes = Reduce(Reduce(planes, across, width), upward, height);
  Bitmap32 out(width, height);
  for (int32_t r = 0; r < height; ++r)
    for (int32_t x = 0; x < width; ++x) {
      std::array<long double, 4> sums;
      for (int c = 0; c < 4; ++c) sums[static_cast<size_t>(c)] = planes.at(c, x, r);
      out.pixels[static_cast<size_t>(r) * width + x] = test::PixelOfSums(sums);
    }
  return out;
}

Bitmap32 Resized(const Bitmap32& picture, int32_t width, int32_t height,
                 unsigned workers = WorkerCount()) {
  StandaloneOperand f(picture);
  const Status status = ResizeOperandTo(f.operand, width, height, workers);
  EXPECT_TRUE(status.ok()) << status.error().message;
  return f.pixels;
}

struct AlphaResizeCase {
  int32_t sourceWidth, sourceHeight, width, height;
};

class ResizeWithAlpha : public ::testing::TestWithParam<AlphaResizeCase> {};

// Within a level of the premultiplied reference, reducing, enlarging and both at once, streamed
// and (for the strong reduction) stage by stage.
TEST_P(ResizeWithAlpha, MatchesThePremultipliedReference) {
  const auto [sourceWidth, sourceHeight, w, h] = GetParam();
  const Bitmap32 picture = test::MixedAlphaPicture(sourceWidth, sourceHeight, 5);
  const Bitmap32 resized = Resized(picture, w, h);
  const Bitmap32 expected = ReferenceResize(picture, w, h);
  ASSERT_EQ(resized.width, w);
  ASSERT_EQ(resized.height, h);
  int worst = 0;
  for (size_t i = 0; i < resized.pixels.size(); ++i)
    worst = std::max(worst, test::Distance(resized.pixels[i], expected.pixels[i]));
  EXPECT_LE(worst, 1);
  EXPECT_EQ(Resized(picture, w, h, 1), resized);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizeWithAlpha,
    ::testing::Values(AlphaResizeCase{13, 9, 5, 4}, AlphaResizeCase{13, 9, 26, 18},
                      AlphaResizeCase{13, 9, 31, 7}, AlphaResizeCase{13, 9, 13, 9},
                      AlphaResizeCase{13, 9, 1, 1}, AlphaResizeCase{9, 300, 4, 3}));

// The streamed pipelines and the stages over whole images give the same pixels.
TEST(ResizeWithAlpha, StreamedAndStageByStageAgree) {
  const Bitmap32 picture = test::MixedAlphaPicture(17, 11, 8);
  for (const auto& [w, h] : {std::pair{40, 23}, std::pair{6, 5}, std::pair{17, 30}}) {
    ASSERT_TRUE(CanStreamResize(picture.height, h));
    auto streamed = StreamResize(picture, w, h);
    ASSERT_TRUE(streamed.ok());
    Bitmap32 staged(w, h);
    ASSERT_TRUE(pict::ResizeWithAlpha(picture, staged).ok());
    EXPECT_EQ(streamed.value(), staged) << w << " x " << h;
  }
}

// The transparent columns on the right leave the opaque ones on the left as an opaque picture
// resizes them, bit for bit, wherever their footprint and taps stay opaque.
TEST(ResizeWithAlpha, OpaqueAreasResizeAsInAnOpaquePicture) {
  Bitmap32 picture = test::OpaqueColours(test::MixedAlphaPicture(24, 10, 9));
  const Bitmap32 opaque = Resized(picture, 36, 15);
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = 16; x < picture.width; ++x) picture.at(x, y) = WithAlpha(picture.at(x, y), 0);
  const Bitmap32 mixed = Resized(picture, 36, 15);
  for (int32_t y = 0; y < 15; ++y) {
    for (int32_t x = 0; x < 18; ++x) ASSERT_EQ(mixed.at(x, y), opaque.at(x, y)) << x << ", " << y;
    for (int32_t x = 30; x < 36; ++x) ASSERT_EQ(mixed.at(x, y), kTransparentPixel) << x;
  }
}

}  // namespace
}  // namespace pict
