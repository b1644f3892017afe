/*
 * Reads whole numbers, alone or in lists, and builds sizes and rectangles from them. ParseNumbers
 * cuts the text at each separator and leaves each piece to ParseWholeNumber, so one bad or empty
 * piece refuses the whole text.
 */
#include "cli/number_list.h"

#include <algorithm>
#include <charconv>

namespace pict::cli {

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
  int32_t value = 0;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(text.data(), last, value);
  // from_chars stops at the first character it cannot use, so "12a" is caught by end, while empty
  // text and overflow are caught by ec.
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

std::optional<std::vector<int32_t>> ParseNumbers(std::string_view text, char separator,
                                                 size_t count) {
  std::vector<int32_t> values;
  size_t start = 0;
  while (true) {
    const size_t end = std::min(text.find(separator, start), text.size());
    const auto value = ParseWholeNumber(text.substr(start, end - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (end == text.size()) break;
    start = end + 1;
  }
  if (count != 0 && values.size() != count) return std::nullopt;
  return values;
}

std::optional<PixelSize> ParseSize(std::string_view text) {
  const auto v = ParseNumbers(text, 'x', 2);
  if (!v || (*v)[0] < 1 || (*v)[1] < 1) return std::nullopt;
  return PixelSize{(*v)[0], (*v)[1]};
}

std::optional<PixelRect> ParseRectangle(std::string_view text) {
  const auto v = ParseNumbers(text, ',', 4);
  if (!v || (*v)[2] < 1 || (*v)[3] < 1) return std::nullopt;
  // Added in 64 bits, since 2147483647 + 1 would overflow int32_t before the test.
  const int64_t right = int64_t{(*v)[0]} + (*v)[2], bottom = int64_t{(*v)[1]} + (*v)[3];
  if (right > INT32_MAX || bottom > INT32_MAX) return std::nullopt;
  return PixelRect{(*v)[0], (*v)[1], static_cast<int32_t>(right), static_cast<int32_t>(bottom)};
}

}  // namespace pict::cli
