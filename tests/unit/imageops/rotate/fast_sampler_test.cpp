#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "imageops/float_image/float_image.h"
#include "imageops/rotate/fast_kernels.h"
#include "imageops/rotate/fast_sampler.h"
#include "imageops/rotate/framed_picture.h"
#include "imageops/rotate/rotate_float_image.h"
#include "imageops/rotate/rotated_canvas_size.h"
#include "imageops/rotate/split_rotation_angle.h"

namespace pict {
namespace {

// The resampled canvas of a rotation by `degrees`, before its quarter turns, through the path
// that `options` picks.
Bitmap32 Resampled(const Bitmap32& picture, long double degrees, PixelWord fill,
                   const SamplerOptions& options) {
  const RotationSplit split = SplitRotationAngle(degrees);
  const CanvasSize size = RotatedCanvasSize(picture.width, picture.height, split);
  const auto width = static_cast<int32_t>(size.width);
  const auto height = static_cast<int32_t>(size.height);
  Bitmap32 canvas(width, height);
  const Result<FloatImage> source = BuildFramedPicture(picture, fill, 2);
  EXPECT_TRUE(source.ok());
  const Status status = RotateFloatImage(source.value(), width, height, split.residualRadians, 0,
                                         fill, canvas, 2, options);
  EXPECT_TRUE(status.ok());
  return canvas;
}

Bitmap32 Reference(const Bitmap32& picture, long double degrees, PixelWord fill) {
  return Resampled(picture, degrees, fill, {SamplerKind::Reference});
}

// The fast kinds this processor can run.
std::vector<SamplerKind> FastKinds() {
  std::vector<SamplerKind> kinds = {SamplerKind::Fastest, SamplerKind::Plain};
  if (Avx2Supported()) kinds.push_back(SamplerKind::Avx2);
  return kinds;
}

std::string KindName(SamplerKind kind) {
  switch (kind) {
    case SamplerKind::Fastest:
      return "fastest";
    case SamplerKind::Plain:
      return "plain";
    case SamplerKind::Avx2:
      return "avx2";
    case SamplerKind::Reference:
      return "reference";
  }
  return "?";
}

Bitmap32 NoisePicture(int32_t width, int32_t height, uint32_t seed) {
  Bitmap32 picture(width, height);
  std::mt19937 random(seed);
  for (auto& p : picture.pixels) p = random() & kColorMask;
  return picture;
}

// Quarters of noise, a grey ramp, black and a smooth colour gradient, crossed by a mid-grey bar:
// flat greys and black have chrominance of about 1e-9, not 0, and sharp edges between them.
Bitmap32 MixedPicture() {
  constexpr int32_t kWidth = 40, kHeight = 28;
  Bitmap32 picture = NoisePicture(kWidth, kHeight, 7);
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const auto g = static_cast<uint32_t>(x * 6);
      PixelWord& p = picture.pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
      if (y >= kHeight / 2 && x >= kWidth / 2) p = MakePixel(g, g, g);
      if (y < kHeight / 2 && x < kWidth / 2) p = 0;
      if (y < kHeight / 2 && x >= kWidth / 2) p = MakePixel(x * 5, 255 - y * 8, (x + y) * 4);
      if (y >= 12 && y < 16) p = 0x00808080;
    }
  }
  return picture;
}

struct RotationCase {
  const char* picture;
  double degrees;
  PixelWord fill;
};

Bitmap32 PictureNamed(const std::string& name) {
  if (name == "mixed") return MixedPicture();
  if (name == "white") return Bitmap32(9, 7, 0x00FFFFFF);
  if (name == "black") return Bitmap32(8, 11, 0);
  return NoisePicture(23, 17, 3);
}

class FastSamplerCaseTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(FastSamplerCaseTest, EveryPathGivesTheReferencePixels) {
  const auto& c = GetParam();
  const Bitmap32 picture = PictureNamed(c.picture);
  const Bitmap32 expected = Reference(picture, c.degrees, c.fill);
  for (const SamplerKind kind : FastKinds()) {
    SCOPED_TRACE(KindName(kind));
    EXPECT_EQ(Resampled(picture, c.degrees, c.fill, {kind}), expected);
  }
}

// Residuals of both signs and every quarter-turn count; offsets within 1e-6 of 0 and 1 (the
// tiny angles), exact zero offsets (whole turns) and the fill against grey, black and colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, FastSamplerCaseTest,
    ::testing::Values(
        RotationCase{"mixed", 0.1, 0x00FFFFFF}, RotationCase{"mixed", 1, 0},
        RotationCase{"mixed", 17.3, 0x00808080}, RotationCase{"mixed", 45, 0x00FF0000},
        RotationCase{"mixed", 89.9, 0x00FFFFFF}, RotationCase{"mixed", 133, 0},
        RotationCase{"mixed", -30, 0x00808080}, RotationCase{"mixed", 271, 0x00123456},
        RotationCase{"mixed", 107.3, 0}, RotationCase{"mixed", 197.3, 0x00FFFFFF},
        RotationCase{"mixed", 287.3, 0x00808080}, RotationCase{"mixed", 405, 0},
        RotationCase{"mixed", -0.0001, 0x00FFFFFF}, RotationCase{"mixed", 0.0001, 0},
        RotationCase{"mixed", 360, 0x00808080}, RotationCase{"noise", 44.99, 0},
        RotationCase{"noise", -44.99, 0x00FFFFFF}, RotationCase{"white", 30, 0x00FFFFFF},
        RotationCase{"black", 30, 0}, RotationCase{"black", -12.5, 0x00808080}));

// The split in double must find the integer part the reference's cast finds, also where the
// double nearest the position has crossed an integer, and the fraction rounded once.
TEST(FastSamplerTest, SplitsCoordinatesLikeTheExtendedPrecisionCast) {
  const long double below = std::nextafter(5.0L, 0.0L);
  const long double above = std::nextafter(5.0L, 6.0L);
  for (const long double x :
       {0.0L, -0.0L, 5.0L, below, above, std::nextafter(-3.0L, 0.0L), std::nextafter(-3.0L, -4.0L),
        std::nextafter(1.0L, 0.0L), -0.5L, 4096.75L, std::nextafter(4096.0L, 0.0L), 1e-30L, -1e-30L,
        2047.4999999999999999L}) {
    SCOPED_TRACE(static_cast<double>(x));
    const SplitCoordinate split = SplitCoordinateOf(x);
    const auto whole = static_cast<int64_t>(x);
    const long double t = x - static_cast<long double>(whole);
    EXPECT_EQ(split.whole, whole);
    EXPECT_EQ(split.t, static_cast<double>(t));
    EXPECT_EQ(split.rest, static_cast<double>(1.0L - t));
  }
}

// With the bounds made infinite nothing is settled by the fast path, and the reference it hands
// every pixel to gives the same picture.
TEST(FastSamplerTest, InfiniteBoundsHandEveryPixelToTheReference) {
  const Bitmap32 picture = MixedPicture();
  const Bitmap32 expected = Reference(picture, 17.3L, 0);
  SamplerCounts counts;
  const SamplerOptions options{SamplerKind::Fastest, std::numeric_limits<double>::infinity(),
                               &counts};
  EXPECT_EQ(Resampled(picture, 17.3L, 0, options), expected);
  EXPECT_GT(counts.samples.load(), static_cast<uint64_t>(picture.width * picture.height));
  EXPECT_EQ(counts.fallbacks.load(), counts.samples.load());
}

// Random pictures of awkward sizes at random angles against the reference.
TEST(FastSamplerTest, RandomPicturesAtRandomAnglesMatchTheReference) {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int32_t> side(1, 24);
  std::uniform_real_distribution<double> angle(-400, 400);
  for (int round = 0; round < 200; ++round) {
    const Bitmap32 picture = NoisePicture(side(random), side(random), random());
    const double degrees = angle(random);
    const PixelWord fill = random() & kColorMask;
    SCOPED_TRACE(std::to_string(picture.width) + " x " + std::to_string(picture.height) + " at " +
                 std::to_string(degrees));
    const Bitmap32 expected = Reference(picture, degrees, fill);
    for (const SamplerKind kind : FastKinds()) {
      SCOPED_TRACE(KindName(kind));
      EXPECT_EQ(Resampled(picture, degrees, fill, {kind}), expected);
    }
  }
}

// A bound so loose that the reference runs often would cost the speed and show in no picture.
// Pixels left to the reference: those at offsets within 2^-20 of 0 or 1, the negative offsets
// of the column and row just outside a one-pixel margin, and the rare sums that lie too close to
// a rounding boundary.
TEST(FastSamplerTest, SettlesNearlyEveryPixelOfAPhotoSizedPicture) {
  const Bitmap32 picture = NoisePicture(200, 150, 11);
  for (const double degrees : {30.0, 1.0, -17.3}) {
    SCOPED_TRACE(degrees);
    SamplerCounts counts;
    Resampled(picture, degrees, 0, {SamplerKind::Fastest, 1.0, &counts});
    EXPECT_GT(counts.samples.load(), 30000u);
    EXPECT_LT(counts.fallbacks.load() * 1000, counts.samples.load());
  }
}

// A pixel's result must not depend on the pixels it shares a batch with: the weights of a batch
// are formed side by side, and a centre-only offset (t = 0) or an unused lane must not leak into
// the others. Each kernel is checked against itself with the pixel alone, and against the other.
TEST(FastSamplerTest, APixelsResultDoesNotDependOnItsBatch) {
  // Room for a window at each pixel's own cell column.
  constexpr size_t kStride = kFastBatch + 8;
  std::vector<YuvCell> cells(kStride * 8);
  std::mt19937 random(5);
  for (auto& c : cells) {
    c = {static_cast<float>(random() % 25600) / 100,
         static_cast<float>(random() % 20000) / 100 - 100,
         static_cast<float>(random() % 16000) / 100 - 80};
  }
  std::vector<FastKernel> kernels = {PlainKernel};
  if (Avx2Supported()) kernels.push_back(Avx2Kernel);
  const AxisOffset centre{0, 1, 0};
  const AxisOffset offsets[] = {
      centre, {0.25, 0.75, 0x1p-49}, {0.5, 0.5, 0x1p-49}, {0.875, 0.125, 0x1p-49}};
  int settled = 0, checked = 0;
  for (int count = 1; count <= kFastBatch; ++count) {
    FastBatch together;
    together.count = count;
    for (int i = 0; i < count; ++i) {
      together.window[i] = cells.data() + i;
      together.x[i] = offsets[i % 4];
      together.y[i] = offsets[(i + 1) % 4];
    }
    for (const FastKernel kernel : kernels) {
      FastBatch batch = together;
      kernel(batch, kStride, 1.0);
      for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("pixel " + std::to_string(i) + " of " + std::to_string(count));
        FastBatch alone;
        alone.count = 1;
        alone.window[0] = together.window[i];
        alone.x[0] = together.x[i];
        alone.y[0] = together.y[i];
        PlainKernel(alone, kStride, 1.0);
        EXPECT_EQ(batch.settled[i], alone.settled[0]);
        if (!alone.settled[0]) continue;
        EXPECT_EQ(batch.out[i], alone.out[0]);
        ++settled;
      }
      checked += count;
    }
  }
  // Some pixels of random cells are the reference's to settle; most must be compared.
  EXPECT_GT(settled * 10, checked * 9);
}

}  // namespace
}  // namespace pict
