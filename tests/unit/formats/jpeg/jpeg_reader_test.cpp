// The JPEG reader's own verdicts: a file that lost part of its picture is marked damaged, a
// harmless warning is not, and a progressive file with too many scans is refused.

#include <gtest/gtest.h>

#include <algorithm>

#include "formats/jpeg/jpeg_encoder.h"
#include "formats/jpeg/jpeg_reader.h"
#include "jpeg_test_support.h"
#include "support/external_tool.h"

namespace pict {
namespace {

std::vector<uint8_t> Encoded() {
  const auto bytes = EncodeJpeg(testing::TestPicture(64, 48, 7), JpegOptions{}).value().bytes;
  return {bytes.begin(), bytes.end()};
}

size_t MarkerAt(const std::vector<uint8_t>& file, uint8_t marker) {
  for (size_t i = 2; i + 1 < file.size(); ++i)
    if (file[i] == 0xFF && file[i + 1] == marker) return i;
  return file.size();
}

TEST(DecodeJpeg, LostDataMarkTheFileDamagedAndHarmlessWarningsDoNot) {
  const std::vector<uint8_t> whole = Encoded();
  const auto intact = DecodeJpeg(whole);
  ASSERT_TRUE(intact.ok()) << intact.error().message;
  EXPECT_FALSE(intact->damaged);

  // A stray byte between two header segments: libjpeg warns, skips it and loses nothing.
  std::vector<uint8_t> extraneous = whole;
  extraneous.insert(extraneous.begin() + static_cast<std::ptrdiff_t>(MarkerAt(whole, 0xDB)), 0x00);
  const auto stray = DecodeJpeg(extraneous);
  ASSERT_TRUE(stray.ok()) << stray.error().message;
  EXPECT_FALSE(stray->damaged);
  EXPECT_EQ(stray->pixels, intact->pixels);

  // Cut inside the entropy-coded data, or with a scan's data overwritten by a marker.
  const size_t scan = MarkerAt(whole, 0xDA);
  std::vector<uint8_t> cut(whole.begin(),
                           whole.begin() + static_cast<std::ptrdiff_t>((scan + whole.size()) / 2));
  std::vector<uint8_t> corrupt = whole;
  corrupt[scan + 40] = 0xFF;
  corrupt[scan + 41] = 0xD0;  // a restart marker the file never announced
  for (const auto& damagedFile : {cut, corrupt}) {
    const auto decoded = DecodeJpeg(damagedFile);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_TRUE(decoded->damaged) << damagedFile.size();
    EXPECT_EQ(decoded->pixels.width, 64);
  }
}

// A progressive file from cjpeg whose first scan (the DC coefficients) is repeated until the
// file has `scans` scans; libjpeg decodes each repetition again.
std::vector<uint8_t> ProgressiveWithScans(const testing::TempFolder& folder, size_t scans) {
  testing::WritePnm(folder.file("in.ppm"), testing::TestPicture(32, 32, 3));
  testing::RunCommand("cjpeg -progressive -outfile " + folder.file("p.jpg") + " " +
                      folder.file("in.ppm"));
  const std::vector<uint8_t> file = testing::ReadBytes(folder.file("p.jpg"));
  size_t first = MarkerAt(file, 0xDA);
  size_t end = first + 2;
  while (end + 1 < file.size() && !(file[end] == 0xFF && file[end + 1] != 0)) ++end;
  size_t present = 0;
  for (size_t i = 2; i + 1 < file.size(); ++i) present += file[i] == 0xFF && file[i + 1] == 0xDA;
  std::vector<uint8_t> out(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(end));
  for (size_t k = present; k < scans; ++k)
    out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(first),
               file.begin() + static_cast<std::ptrdiff_t>(end));
  out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(end), file.end());
  return out;
}

TEST(DecodeJpeg, AHundredScansAreReadAndMoreAreRefused) {
  if (!testing::HaveTool("cjpeg")) GTEST_SKIP() << "cjpeg is not installed";
  const testing::TempFolder folder;
  EXPECT_TRUE(DecodeJpeg(ProgressiveWithScans(folder, 100)).ok());
  const auto refused = DecodeJpeg(ProgressiveWithScans(folder, 101));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().code, ErrorCode::Malformed);
  EXPECT_EQ(refused.error().message, "The JPEG file has too many scans.");
}

}  // namespace
}  // namespace pict
