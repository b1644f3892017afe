#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "formats/bitmap_format_writer.h"
#include "formats/gif/gif_encoder.h"
#include "formats/jpeg/jpeg_encoder.h"
#include "formats/save_format.h"
#include "support/thread_start_failures.h"

namespace pict {
namespace {

ByteBuffer Encode(const Bitmap32& image, SaveFormat format) {
  const SaveKind kind = InfoOf(format).kind;
  auto encoded = kind == SaveKind::Gif    ? EncodeGif(image, {})
                 : kind == SaveKind::Jpeg ? EncodeJpeg(image, {})
                                          : EncodeBitmapFormat(image, format, {});
  EXPECT_TRUE(encoded.ok()) << InfoOf(format).filterText << ": "
                            << (encoded.ok() ? "" : encoded.error().message);
  return encoded.ok() ? std::move(encoded).value().bytes : ByteBuffer{};
}

// Every save splits its work among threads once the picture is large enough: the palette
// dither's wavefront, the row packers, the GIF's index mapping and code search, the JPEG
// stages. When the system has fewer threads than they ask for, the file must not change, and
// the save must neither fail nor wait forever for a thread that never ran.
TEST(SaveWithFewThreads, WritesTheSameFileAsWithEveryThread) {
  // Large enough for several threads everywhere; ramps with noise make the dither's errors
  // travel far and give the GIF coder many table resets.
  constexpr int32_t kWidth = 1024;
  constexpr int32_t kHeight = 512;
  Bitmap32 image(kWidth, kHeight);
  std::mt19937 random(77);
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      image.at(x, y) = MakePixel((x / 4 + random() % 32) & 0xFF, (y / 3 + random() % 32) & 0xFF,
                                 ((x + y) / 7 + random() % 32) & 0xFF);
    }
  }
  // The dither runs in the 8- and 4-bit saves, the row packers in the rest of the family.
  for (const SaveFormat format : {SaveFormat::Bitmap8, SaveFormat::Bitmap4, SaveFormat::Bitmap24,
                                  SaveFormat::Icon256, SaveFormat::Gif, SaveFormat::Jpeg}) {
    const SaveFormatInfo& info = InfoOf(format);
    const ByteBuffer expected = Encode(image, info.format);
    for (const ThreadStartShortage& shortage : kThreadStartShortages) {
      const ScopedThreadStartFailures failures(kEveryLaterStart, shortage.started);
      EXPECT_TRUE(Encode(image, info.format) == expected)
          << info.filterText << " with " << shortage.name;
    }
  }
}

}  // namespace
}  // namespace pict
