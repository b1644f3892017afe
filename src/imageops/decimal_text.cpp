/*
 * Converts between decimal text and long double one digit at a time, independent of the locale.
 */
#include "imageops/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace pict {

std::optional<long double> ParseDecimal(std::string_view text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  long double whole = 0;
  long double fraction = 0;
  long double scale = 1;
  bool inFraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      if (inFraction) {
        // For "12.34" whole ends at 12, fraction at 34 and scale at about 0.01, giving 12 + 34 *
        // 0.01.
        fraction = 10 * fraction + digit;
        scale /= 10;
      } else {
        whole = 10 * whole + digit;
      }
    } else if (c == '.' && !inFraction) {
      inFraction = true;
    } else {
      return std::nullopt;
    }
  }
  const long double value = whole + fraction * scale;
  // A long run of digits can overflow to infinity, and infinity times a scale that has shrunk to 0
  // is NaN; both are refused here.
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::string FormatFiveDecimals(long double value) {
  std::string text;
  // Working on the magnitude makes the truncation run toward zero; -0.000001 keeps its sign and
  // becomes "-0.00000".
  if (value < 0) {
    text = "-";
    value = -value;
  }
  std::array<char, 8192> digits;  // room for the integer part of the largest long double
  if (!std::isfinite(value)) {
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return text.append(digits.data(), end);
  }
  const long double whole = std::trunc(value);
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), whole, std::chars_format::fixed)
          .ptr;
  text.append(digits.data(), end);
  text += '.';
  long double fraction = value - whole;
  for (int i = 0; i < 5; ++i) {
    // Each turn brings the next decimal in front of the point and then removes it: 0.196 yields 1,
    // then 9.
    fraction *= 10;
    const long double digit = std::trunc(fraction);
    text += static_cast<char>('0' + static_cast<int>(digit));
    fraction -= digit;
  }
  return text;
}

}  // namespace pict
