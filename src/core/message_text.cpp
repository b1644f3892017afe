/*
 * Builds message pieces in fresh strings; QuotedName wraps what EscapedName returns, while the two
 * reason functions adjust only line breaks or the final full stop.
 */
#include "core/message_text.h"

#include <algorithm>

namespace pict {

std::string EscapedName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(name.size());
  for (const char c : name) {
    // Unsigned, so bytes from 0x80 up, as in UTF-8, never compare below 0x20 and pass through
    // unchanged.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        text += "\\\\";
        continue;
      case '\n':
        text += "\\n";
        continue;
      case '\t':
        text += "\\t";
        continue;
      case '\r':
        text += "\\r";
        continue;
      default:
        break;
    }
    if (byte < 0x20 || byte == 0x7F) {
      text += "\\x";
      // High digit first: 0x1B gives 1, then 11, so \x1B.
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    } else {
      text += c;
    }
  }
  return text;
}

std::string QuotedName(std::string_view name) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "\"" + std::string&&.
  std::string text(1, '"');
  text += EscapedName(name);
  text += '"';
  return text;
}

std::string ReasonClause(std::string_view reason) {
  std::string text(reason);
  std::replace(text.begin(), text.end(), '\n', ' ');
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string ReasonSentence(std::string_view reason) {
  std::string text(reason);
  // An empty reason stays empty, and the check also keeps back() off an empty string.
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

}  // namespace pict
