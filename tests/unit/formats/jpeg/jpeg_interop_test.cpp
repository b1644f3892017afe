// Our files read by independent tools: jpeginfo's integrity check, djpeg's decoder, and the
// quality reached against cjpeg on the same picture.

#include <gtest/gtest.h>

#include "formats/jpeg/jpeg_encoder.h"
#include "jpeg_test_support.h"
#include "support/corpus.h"
#include "support/external_tool.h"

namespace pict {
namespace {

using testing::ToolRun;

// GTEST_SKIP returns from the function it stands in, so this has to be a macro used directly in a
// test body; inside a helper function it would leave only the helper and the test would run on.
// The caller's semicolon ends the last statement.
#define REQUIRE_TOOLS(...)               \
  for (const char* tool : {__VA_ARGS__}) \
    if (!testing::HaveTool(tool)) GTEST_SKIP() << tool << " is not installed"

// The greyscale picture the encoder codes: Y' + 128 of every pixel.
Bitmap32 LumaOf(const Bitmap32& image) {
  Bitmap32 luma(image.width, image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint32_t p = image.pixels[i];
    // 16.16 fixed point: adding 32768 rounds to nearest before the shift. The weights add up to
    // 65535, so white gives (65535 * 255 + 32768) >> 16 = 255 and the result never exceeds 8 bits;
    // pure red gives 76.
    const uint32_t y = (19595 * RedOf(p) + 38469 * GreenOf(p) + 7471 * BlueOf(p) + 32768) >> 16;
    luma.pixels[i] = MakePixel(y, y, y);
  }
  return luma;
}

struct RoundTripCase {
  int width, height;
  JpegSampling sampling;
  bool greyscale;
  // Against the source (the luma for greyscale) at quality 90; 2 x 2 chroma sampling loses
  // the most on small pictures.
  double minimumPsnr;
};

const char* SamplingName(JpegSampling s, bool greyscale) {
  // Greyscale is tested first because a grey case still carries a sampling value, which must not
  // show in its name.
  return greyscale ? "grey" : s == JpegSampling::k411 ? "4:1:1" : "4:4:4";
}
// GoogleTest prints a failing case's parameter through this operator.
std::ostream& operator<<(std::ostream& out, const RoundTripCase& c) {
  return out << c.width << " x " << c.height << ' ' << SamplingName(c.sampling, c.greyscale);
}

class ToolsReadOurFiles : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ToolsReadOurFiles, WithoutWarningsAndWithBoundedError) {
  REQUIRE_TOOLS("jpeginfo", "djpeg");
  const RoundTripCase& c = GetParam();
  const Bitmap32 image = testing::SmoothPicture(c.width, c.height);
  auto file = EncodeJpeg(image, JpegOptions{90, c.sampling, c.greyscale});
  ASSERT_TRUE(file.ok());
  testing::TempFolder folder;
  const std::string jpg = folder.file("ours.jpg"), decoded = folder.file("decoded.pnm");
  testing::WriteBytes(jpg, file->bytes);

  // Only the exit code and the error stream are judged; the report on standard output is thrown
  // away.
  const ToolRun check = testing::RunCommand("jpeginfo -c '" + jpg + "' >/dev/null");
  EXPECT_EQ(check.exitCode, 0);
  EXPECT_EQ(check.err, "");
  // With -pnm, djpeg writes a PGM for a one-component file and a PPM for a colour one, so the same
  // command serves both kinds of case.
  const ToolRun decode = testing::RunCommand("djpeg -pnm '" + jpg + "' > '" + decoded + "'");
  EXPECT_EQ(decode.exitCode, 0);
  EXPECT_EQ(decode.err, "");  // djpeg reports corrupt data and other warnings here

  const Bitmap32 back = testing::ReadPnm(decoded);
  // The sizes are asserted first because the PSNR below pairs the pixels of two pictures of equal
  // size.
  ASSERT_EQ(back.width, c.width);
  ASSERT_EQ(back.height, c.height);
  // A greyscale file has lost the colours, so measuring it against the source would count that
  // loss as coding error.
  EXPECT_GE(testing::Psnr(back, c.greyscale ? LumaOf(image) : image), c.minimumPsnr);
}

// Most sizes are not whole MCUs, so the padding at the right and bottom edges is exercised: 17 x
// 33 with 2 x 2 sampling needs 2 x 3 MCUs of 16 x 16, that is 32 x 48 samples. The grey cases use
// both sampling values.
INSTANTIATE_TEST_SUITE_P(AwkwardSizes, ToolsReadOurFiles,
                         ::testing::Values(RoundTripCase{1, 1, JpegSampling::k411, false, 30},
                                           RoundTripCase{7, 9, JpegSampling::k411, false, 30},
                                           RoundTripCase{17, 33, JpegSampling::k411, false, 30},
                                           RoundTripCase{15, 16, JpegSampling::k411, false, 30},
                                           RoundTripCase{33, 31, JpegSampling::k411, false, 30},
                                           RoundTripCase{17, 9, JpegSampling::k444, false, 40},
                                           RoundTripCase{301, 97, JpegSampling::k444, false, 40},
                                           RoundTripCase{301, 97, JpegSampling::k411, false, 30},
                                           RoundTripCase{33, 17, JpegSampling::k411, true, 40},
                                           RoundTripCase{1, 1, JpegSampling::k444, true, 40}));

struct PeerCase {
  int quality;
  JpegSampling sampling;
};

std::ostream& operator<<(std::ostream& out, const PeerCase& c) {
  return out << SamplingName(c.sampling, false) << " q" << c.quality;
}

class AgainstCjpeg : public ::testing::TestWithParam<PeerCase> {};

// cjpeg with the float DCT and optimised tables at the same quality and sampling. Its tables
// are a little finer at the same quality and it averages chroma, so we allow it 1 dB.
TEST_P(AgainstCjpeg, PsnrWithinOneDecibel) {
  REQUIRE_TOOLS("cjpeg", "djpeg", "bmptopnm");
  const PeerCase& c = GetParam();
  testing::TempFolder folder;
  CORPUS_FILE_OR_SKIP(photo, "photos/astronaut-512x512.bmp");
  const std::string source = folder.file("source.ppm");
  ASSERT_EQ(testing::RunCommand("bmptopnm '" + photo + "' > '" + source + "'").exitCode, 0);
  const Bitmap32 image = testing::ReadPnm(source);
  ASSERT_FALSE(image.empty()) << photo;
  // The PPM cjpeg reads is made from the very picture we encode.
  const std::string ppm = folder.file("image.ppm");
  testing::WritePnm(ppm, image);

  const std::string ours = folder.file("ours.jpg"), peer = folder.file("peer.jpg");
  auto file = EncodeJpeg(image, JpegOptions{c.quality, c.sampling, false});
  ASSERT_TRUE(file.ok());
  testing::WriteBytes(ours, file->bytes);
  // cjpeg's -sample gives the luma factors while chroma stays at 1x1, so 2x2 matches k411, which
  // halves chroma in both directions.
  const std::string sample = c.sampling == JpegSampling::k411 ? "2x2" : "1x1";
  ASSERT_EQ(testing::RunCommand("cjpeg -quality " + std::to_string(c.quality) + " -sample " +
                                sample + " -optimize -dct float '" + ppm + "' > '" + peer + "'")
                .exitCode,
            0);

  // Both files go through the same decoder and the same measure, so the difference comes from the
  // encoders. EXPECT is used because a fatal ASSERT cannot stand in a lambda that returns a value.
  // A picture of the wrong size scores 0 dB instead of being compared.
  auto psnrOf = [&](const std::string& jpg) {
    const std::string decoded = jpg + ".ppm";
    EXPECT_EQ(testing::RunCommand("djpeg -pnm '" + jpg + "' > '" + decoded + "'").exitCode, 0);
    const Bitmap32 back = testing::ReadPnm(decoded);
    return back.width == image.width && back.height == image.height ? testing::Psnr(back, image)
                                                                    : 0.0;
  };
  const double ourPsnr = psnrOf(ours), peerPsnr = psnrOf(peer);
  // If cjpeg reaches 36.2 dB, for example, ours must reach at least 35.2 dB.
  EXPECT_GE(ourPsnr, peerPsnr - 1.0) << "ours " << ourPsnr << " dB, cjpeg " << peerPsnr << " dB";
}

INSTANTIATE_TEST_SUITE_P(Qualities, AgainstCjpeg,
                         ::testing::Values(PeerCase{90, JpegSampling::k411},
                                           PeerCase{90, JpegSampling::k444},
                                           PeerCase{75, JpegSampling::k411},
                                           PeerCase{50, JpegSampling::k444}));

}  // namespace
}  // namespace pict
