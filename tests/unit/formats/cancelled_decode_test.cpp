// The readers that open large pictures poll the work's token row by row: a cancelled open
// stops with WorkCancelled, and one that is not cancelled reports its rows up to the whole.

#include <gtest/gtest.h>

#include <functional>

#include "core/progress.h"
#include "formats/jpeg/jpeg_encoder.h"
#include "formats/load_picture.h"
#include "formats/png/png_writer.h"

namespace pict {
namespace {

TEST(CancelledDecodeTest, PngAndJpegReadersStopWhenCancelledAndReportTheirRows) {
  Bitmap32 picture(64, 48);
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = static_cast<uint32_t>(i * 40503u) & 0x00FFFFFF;
  struct Case {
    const char* format;
    std::function<Result<EncodedImage>()> encode;
  };
  const Case cases[] = {
      {"PNG", [&] { return EncodePng(picture); }},
      {"JPEG", [&] { return EncodeJpeg(picture, JpegOptions{}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const auto file = c.encode();
    ASSERT_TRUE(file.ok());
    ProgressToken token;
    const ScopedProgress scope(&token);
    ASSERT_TRUE(LoadPicture(file->bytes, 0).ok());
    EXPECT_EQ(token.done(), ProgressToken::kScale);
    token.cancel();
    EXPECT_THROW((void)LoadPicture(file->bytes, 0), WorkCancelled);
  }
}

}  // namespace
}  // namespace pict
