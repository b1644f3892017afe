/*
 * Checks the two in-place rearrangements of an index image, cropping and interlacing, against
 * small tables written by hand. Pictures are strings of digits that Rows flattens into one
 * row-major buffer, so the expected result can be read directly from the table.
 */
#include "formats/gif/index_image.h"

#include <gtest/gtest.h>

#include <string>

namespace pict {
namespace {

// Rows of single-digit indices, top row first.
std::vector<uint8_t> Rows(const std::vector<std::string>& rows) {
  std::vector<uint8_t> out;
  for (const auto& r : rows)
    for (char c : r) out.push_back(static_cast<uint8_t>(c - '0'));
  return out;
}

struct CropCase {
  const char* name;
  std::vector<std::string> rows;
  // Left, top, width, height: the lone 5 in column 2 of row 1 gives {2, 1, 1, 1}.
  IndexRect rect;
  std::vector<std::string> kept;
};

TEST(CropToOpaque, KeepsTheRectangleOfOtherIndicesAtTheStart) {
  // A picture with nothing but the transparent index still keeps one pixel, so the result is never
  // empty.
  const CropCase cases[] = {
      {"nothing to crop", {"12", "34"}, {0, 0, 2, 2}, {"12", "34"}},
      {"one pixel inside", {"0000", "0050", "0000"}, {2, 1, 1, 1}, {"5"}},
      {"holes stay", {"00000", "01010", "00000", "00100"}, {1, 1, 3, 3}, {"101", "000", "010"}},
      {"opposite corners", {"100", "000", "002"}, {0, 0, 3, 3}, {"100", "000", "002"}},
      {"left and right only", {"0110", "0000"}, {1, 0, 2, 1}, {"11"}},
      {"all transparent", {"000", "000"}, {0, 0, 1, 1}, {"0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto indices = Rows(c.rows);
    const auto width = static_cast<int32_t>(c.rows[0].size());
    const IndexRect rect = CropToOpaque(indices, width, static_cast<int32_t>(c.rows.size()), 0);
    EXPECT_EQ(rect, c.rect);
    const auto kept = Rows(c.kept);
    // Only the leading bytes are compared; what follows the kept pixels is left open.
    EXPECT_EQ(std::vector<uint8_t>(indices.begin(),
                                   indices.begin() + static_cast<ptrdiff_t>(kept.size())),
              kept);
  }
}

TEST(InterlaceRows, WritesThePassesInOrderForEveryHeight) {
  // Each list names the source row for each output row. Height 5 gives 0, then 4, then 2, then 1
  // and 3.
  const std::vector<std::vector<int>> orders = {
      {0}, {0, 1}, {0, 2, 1}, {0, 4, 2, 1, 3}, {0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9, 11},
  };
  for (const auto& order : orders) {
    const auto height = static_cast<int32_t>(order.size());
    SCOPED_TRACE(height);
    std::vector<uint8_t> indices;
    // Every pixel carries its row number, so a misplaced row shows.
    for (int32_t y = 0; y < height; ++y) indices.insert(indices.end(), {uint8_t(y), uint8_t(y)});
    InterlaceRows(indices, 2, height);
    std::vector<uint8_t> expected;
    for (int y : order) expected.insert(expected.end(), {uint8_t(y), uint8_t(y)});
    EXPECT_EQ(indices, expected);
  }
}

}  // namespace
}  // namespace pict
