/*
 * Converts the text of an edit box to a 32-bit integer in one left-to-right scan, refusing it
 * unless the scan reaches the end.
 */
#include "platform/dialog.h"

#include <cstdint>

namespace pict {

std::optional<int32_t> ParseDialogInt(std::string_view text, bool isSigned) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (isSigned && i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  const int64_t limit = negative ? int64_t{1} << 31 : isSigned ? (int64_t{1} << 31) - 1
                                                               : (int64_t{1} << 32) - 1;
  int64_t value = 0;
  size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
    value = value * 10 + (text[i] - '0');
    // Testing after each digit keeps value far below the 64-bit limit, however long the text is.
    if (value > limit) return std::nullopt;
  }
  while (i < text.size() && isBlank(text[i])) ++i;
  if (digits == 0 || i != text.size()) return std::nullopt;
  // Unsigned values above 2147483647 come back negative with the same bits: 4294967295 returns -1.
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace pict
