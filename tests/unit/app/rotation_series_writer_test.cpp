/*
 * Tests writing a picture's rotations as a series of BMP files, one for each angle, in a folder
 * made for each test. The headers and padding are checked byte by byte, and the pixels are checked
 * by letting ImageMagick decode the files and comparing them with frames rendered again from the
 * same picture. The remaining tests cover the report: a file that fails does not stop the others,
 * while a canvas over the limits fails the whole call before anything is written.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <span>
#include <string>

#include "app/rotation_series_writer.h"
#include "core/file_io.h"
#include "imageops/rotation_series/rotation_series.h"
#include "imageops/rotation_series/series_layout.h"

namespace pict {
namespace {

namespace fs = std::filesystem;

// The fixed seed gives the same picture on every run, so a failure can be repeated. The mask keeps
// only the colour bits, since a 24-bit file has no room for more.
Bitmap32 NoisePicture(int32_t width, int32_t height) {
  Bitmap32 picture(width, height);
  std::mt19937 random(11);
  for (auto& p : picture.pixels) p = random() & kColorMask;
  return picture;
}

// Reads four bytes, lowest first, as BMP stores its numbers: 66 99 00 00 in hex gives 0x9966, or
// 39270. The caller must make sure that at + 3 is inside the data. The top byte is widened to
// unsigned before the shift because 128 or more would not fit a signed int there.
uint32_t U32At(std::span<const uint8_t> d, size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

// The pixels of a BMP file as an independent tool reads them, as packed RGB rows from the top.
std::optional<std::vector<uint8_t>> DecodeWithImageMagick(const std::string& path) {
  if (std::system("command -v convert > /dev/null 2>&1") != 0) return std::nullopt;
  // The rgb:- output is bare samples on standard output, three bytes a pixel with no header or row
  // padding, so it can be compared directly with RgbRowsFromTop.
  const std::string command = "convert '" + path + "' -depth 8 rgb:-";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::vector<uint8_t> rgb;
  uint8_t buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    rgb.insert(rgb.end(), buffer, buffer + n);
  // The exit status is known only after the pipe is closed. On failure the bytes read so far are
  // dropped, as they may be only part of a picture.
  if (::pclose(pipe) != 0) return std::nullopt;
  return rgb;
}

// Packs red, green and blue in the order the decoder delivers them, so that a swapped channel or a
// picture upside down shows as a difference.
std::vector<uint8_t> RgbRowsFromTop(const Bitmap32& image) {
  std::vector<uint8_t> rgb;
  for (int32_t y = 0; y < image.height; ++y) {
    for (uint32_t p : image.row(y)) {
      rgb.push_back(static_cast<uint8_t>(RedOf(p)));
      rgb.push_back(static_cast<uint8_t>(GreenOf(p)));
      rgb.push_back(static_cast<uint8_t>(BlueOf(p)));
    }
  }
  return rgb;
}

class RotationSeriesWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running at the same time out of each other's
    // folders. The name is available only while a test runs, which is why this is done in SetUp.
    dir_ = fs::temp_directory_path() /
           ("pict-series-" + std::to_string(::getpid()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(RotationSeriesWriterTest, WritesOneTwentyFourBitFilePerAngle) {
  const Bitmap32 picture = NoisePicture(100, 50);
  const auto report = WriteRotationSeries(picture, 90, path("spin.bmp"));
  ASSERT_TRUE(report.ok()) << report.error().message;
  EXPECT_TRUE(report->failedFiles.empty());
  // The angle goes before the extension as three digits. The series stops at 270, as 360 would
  // repeat the first frame.
  EXPECT_EQ(report->writtenFiles,
            (std::vector<std::string>{path("spin000.bmp"), path("spin090.bmp"), path("spin180.bmp"),
                                      path("spin270.bmp")}));
  EXPECT_FALSE(fs::exists(path("spin.bmp")));
  for (const auto& file : report->writtenFiles) {
    const auto bytes = ReadWholeFile(file);
    ASSERT_TRUE(bytes.ok());
    const std::span<const uint8_t> d = bytes.value();
    ASSERT_EQ(d.size(), 39270u) << file;  // 54 + 114 rows of 344 bytes
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(U32At(d, 2), 39270u);             // bfSize
    EXPECT_EQ(U32At(d, 6), 0u);                 // reserved
    EXPECT_EQ(U32At(d, 10), 54u);               // bfOffBits
    EXPECT_EQ(U32At(d, 14), 40u);               // biSize
    // Every frame has the same square canvas, wide enough for the picture's diagonal of about
    // 111.8 pixels at any angle.
    EXPECT_EQ(U32At(d, 18), 114u);              // biWidth
    EXPECT_EQ(U32At(d, 22), 114u);              // biHeight
    // Two 16-bit fields read as one number: planes in the low half, bits per pixel in the high
    // half.
    EXPECT_EQ(U32At(d, 26), 1u | (24u << 16));  // biPlanes, biBitCount
    EXPECT_EQ(U32At(d, 30), 0u);                // biCompression
    EXPECT_EQ(U32At(d, 34), 39216u);            // biSizeImage
    EXPECT_EQ(U32At(d, 38), 3780u);
    EXPECT_EQ(U32At(d, 42), 3780u);
    EXPECT_EQ(U32At(d, 46), 0u);              // biClrUsed
    EXPECT_EQ(U32At(d, 50), 0u);              // biClrImportant
    // A row has 114 * 3 = 342 bytes of colour and is filled up to 344, the next multiple of four,
    // so the padding sits at offsets 342 and 343.
    for (size_t row = 0; row < 114; ++row) {  // the two padding bytes of every row
      ASSERT_EQ(d[54 + row * 344 + 342], 0);
      ASSERT_EQ(d[54 + row * 344 + 343], 0);
    }
  }
}

TEST_F(RotationSeriesWriterTest, FilesReadBackAsTheFramesInAnotherReader) {
  const Bitmap32 picture = NoisePicture(33, 20);
  const auto report = WriteRotationSeries(picture, 120, path("turn.bmp"));
  ASSERT_TRUE(report.ok());
  ASSERT_EQ(report->writtenFiles.size(), 3u);
  const auto series = RotationSeries::Prepare(picture);
  ASSERT_TRUE(series.ok());
  // The angles a step of 120 gives, so each rendered frame has its file.
  const std::vector<uint32_t> angles{0, 120, 240};
  const Status rendered =
      series->renderFrames(angles, [&](uint32_t degrees, const Bitmap32& frame) -> Status {
        const auto rgb = DecodeWithImageMagick(RotationSeriesFileName(path("turn.bmp"), degrees));
        if (!rgb) return MakeError(ErrorCode::Unsupported, "no reader");
        EXPECT_EQ(*rgb, RgbRowsFromTop(frame)) << degrees;
        return Status::Ok();
      });
  if (!rendered.ok()) GTEST_SKIP() << "ImageMagick convert is not installed";
}

TEST_F(RotationSeriesWriterTest, FileThatCannotBeWrittenIsReportedAndTheRestWritten) {
  fs::create_directory(path("spin090.bmp"));  // a folder where one frame's file should go
  const auto report = WriteRotationSeries(NoisePicture(10, 10), 90, path("spin.bmp"));
  // The call as a whole still succeeds; a single file's failure is found only in failedFiles. The
  // file for 180, which comes after the blocked one, shows that the series went on.
  ASSERT_TRUE(report.ok());
  EXPECT_EQ(report->writtenFiles.size(), 3u);
  ASSERT_EQ(report->failedFiles.size(), 1u);
  EXPECT_EQ(report->failedFiles[0].path, path("spin090.bmp"));
  EXPECT_EQ(report->failedFiles[0].error.code, ErrorCode::Io);
  EXPECT_TRUE(fs::exists(path("spin180.bmp")));
}

TEST_F(RotationSeriesWriterTest, StepsThatLeaveOnlyTheFirstFrame) {
  // A step of 360 reaches the full circle at once, and a negative step is no error but also gives
  // the first frame alone.
  for (int32_t step : {360, -15}) {
    const auto report = WriteRotationSeries(NoisePicture(4, 3), step, path("one.bmp"));
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report->writtenFiles, std::vector<std::string>{path("one000.bmp")}) << step;
  }
}

TEST_F(RotationSeriesWriterTest, CanvasOverTheLimitsWritesNothing) {
  // The picture has only 16400 pixels, but a square canvas that holds it at every angle needs at
  // least 16400 * 16400 = 268,960,000.
  const auto report = WriteRotationSeries(Bitmap32(16400, 1, 0), 90, path("big.bmp"));
  ASSERT_FALSE(report.ok());
  EXPECT_EQ(report.error().code, ErrorCode::TooLarge);
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace pict
