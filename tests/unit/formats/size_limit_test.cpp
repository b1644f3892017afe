// Pictures at the size limit open, and one pixel more is refused from the header, before any
// pixel memory is asked for.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/color.h"
#include "core/image_limits.h"
#include "formats/load_picture.h"
#include "support/available_memory.h"
#include "unit/formats/png/png_builder.h"

namespace pict {
namespace {

TEST(SizeLimit, APictureOfExactlyTheLimitOpens) {
  // The 1-bit file is 32 MiB and its decoded pixels 1 GiB: twice that leaves the machine room.
  constexpr uint64_t kNeeded = uint64_t{2} << 30;
  const uint64_t available = testing::AvailableMemoryBytes();
  if (available < kNeeded) GTEST_SKIP() << testing::TooLittleMemory(kNeeded, available);
  const auto file = testing::BlackOneBitPng(16384, 16384);
  const auto size = PictureSizeOf(file);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width * size->height, kMaxImagePixels);
  const auto picture = LoadPicture(file, 0x00FFFFFF);
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  EXPECT_FALSE(picture->damaged);
  EXPECT_EQ(static_cast<int64_t>(picture->pixels.pixelCount()), kMaxImagePixels);
  EXPECT_EQ(picture->pixels.at(0, 0), MakePixel(0, 0, 0));
  EXPECT_EQ(picture->pixels.at(16383, 16383), MakePixel(0, 0, 0));
}

TEST(SizeLimit, OnePixelOverTheLimitIsRefusedFromTheHeader) {
  struct Case {
    uint32_t width, height;
    const char* message;
  };
  const Case cases[] = {
      {16384, 16385,
       "The picture size 16,384 x 16,385 is larger than Pictorine can hold (65,535 pixels per side "
       "and 268,435,456 pixels in all)."},
      {65535, 4097,
       "The picture size 65,535 x 4,097 is larger than Pictorine can hold (65,535 pixels per side "
       "and 268,435,456 pixels in all)."},
      {65536, 1,
       "The picture size 65,536 x 1 is larger than Pictorine can hold (65,535 pixels per side "
       "and 268,435,456 pixels in all)."},
  };
  for (const Case& c : cases) {
    const auto refused = LoadPicture(testing::BlackOneBitPng(c.width, c.height), 0x00FFFFFF);
    ASSERT_FALSE(refused.ok()) << c.width << " x " << c.height;
    EXPECT_EQ(refused.error().message, c.message);
  }
}

}  // namespace
}  // namespace pict
