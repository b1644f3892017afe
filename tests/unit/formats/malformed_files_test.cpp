// The damaged files of tests/data/malformed (made by make_malformed.py there): each is refused
// with the error named here, or decoded to the sane result the readers promise.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "core/file_io.h"
#include "formats/load_picture.h"

namespace pict {
namespace {

constexpr PixelWord kWhite = 0x00FFFFFFu;
constexpr uint32_t kRed = 0x00FF0000u;
constexpr uint32_t kGreen = 0x0000FF00u;

struct MalformedCase {
  const char* file;
  std::optional<ErrorCode> error;     // nothing: the file decodes
  std::vector<uint32_t> pixels = {};  // the decoded pixels, bottom row first, when checked
  const char* message = nullptr;      // the whole error message, when checked
  bool damaged = false;               // a decoded file: part of the picture was filled in
};

class MalformedFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedFile, IsRefusedOrDecodedSanely) {
  const MalformedCase& c = GetParam();
  auto bytes = ReadWholeFile(std::string(PICTORINE_TEST_DATA) + "/malformed/" + c.file);
  ASSERT_TRUE(bytes.ok()) << bytes.error().message;
  auto loaded = LoadPicture(*bytes, kWhite);
  if (c.error) {
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().code, *c.error) << loaded.error().message;
    EXPECT_FALSE(loaded.error().message.empty());
    if (c.message != nullptr) {
      EXPECT_EQ(loaded.error().message, c.message);
    }
    return;
  }
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(loaded->damaged, c.damaged);
  if (!c.pixels.empty()) {
    const auto& pixels = loaded->pixels.pixels;
    EXPECT_EQ(std::vector<uint32_t>(pixels.begin(), pixels.end()), c.pixels);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedFile,
    ::testing::Values(
        MalformedCase{"bmp_wrong_magic.bmp", ErrorCode::Unsupported},
        MalformedCase{"bmp_truncated_rows.bmp", ErrorCode::Truncated},
        MalformedCase{"bmp_truncated_header.bmp", ErrorCode::Truncated},
        MalformedCase{"bmp_huge_dimensions.bmp", ErrorCode::TooLarge},
        // Indices 200 beyond the two colours show black.
        MalformedCase{"bmp_palette_index_out_of_range.bmp", std::nullopt, {0, kGreen, 0, kGreen}},
        // The bottom run is cut at the row, and so is the literal of 6 on the top row; the run
        // after the delta off the picture goes nowhere.
        MalformedCase{"bmp_rle8_runs_past_row.bmp",
                      std::nullopt,
                      {kGreen, kGreen, kGreen, kGreen, kRed, kRed, kRed, kGreen}},
        MalformedCase{"bmp_rle4_run_past_image.bmp", std::nullopt, {kGreen, kRed, kGreen}},
        MalformedCase{"gif_wrong_magic.gif", ErrorCode::Unsupported},
        MalformedCase{"gif_huge_screen.gif", ErrorCode::TooLarge},
        MalformedCase{"gif_lzw_code_above_next_free.gif", ErrorCode::Malformed},
        MalformedCase{"gif_truncated_in_data.gif", ErrorCode::Truncated},
        MalformedCase{"gif_no_image.gif", ErrorCode::Malformed},
        MalformedCase{"gif_unknown_block.gif", ErrorCode::Malformed},
        // Only the top-left pixel of the 2x2 image at (2, 0) lies on the 3x1 screen.
        MalformedCase{"gif_image_past_screen.gif", std::nullopt, {kWhite, kWhite, kWhite}},
        MalformedCase{"jpeg_huge_dimensions.jpg", ErrorCode::TooLarge},
        MalformedCase{"jpeg_truncated_header.jpg",
                      ErrorCode::Malformed,
                      {},
                      "The JPEG file is damaged or not supported (Bogus marker length)."},
        MalformedCase{"jpeg_endless_scans.jpg",
                      ErrorCode::Malformed,
                      {},
                      "The JPEG file has too many scans."},
        // libjpeg warns about the missing data and fills the rest; the picture opens, damaged.
        MalformedCase{"jpeg_truncated_data.jpg", std::nullopt, {}, nullptr, true},
        // The index past the one-colour palette has no colour: black, and damaged.
        MalformedCase{"png_palette_index_past_palette.png", std::nullopt, {kRed, 0}, nullptr, true},
        MalformedCase{"png_empty_exif.png", std::nullopt, {kRed, kGreen}},
        // Found by the fuzzer: 64,263-bit samples, whose depth once overflowed an int.
        MalformedCase{"tiff_bits_per_pixel_overflow.tif",
                      ErrorCode::Unsupported,
                      {},
                      "The TIFF file is of a kind Pictorine cannot read (Sorry, can not handle "
                      "images with 64263-bit samples)."},
        MalformedCase{"ani_frame_past_list.ani",
                      ErrorCode::Truncated,
                      {},
                      "The animated cursor is damaged: a part of it lies past its end."},
        MalformedCase{"icl_resource_past_end.icl",
                      ErrorCode::Truncated,
                      {},
                      "The icon library is damaged: a part of it lies past its end."}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) {
      std::string name = info.param.file;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace pict
