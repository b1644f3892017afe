#pragma once
// Signed 32-bit values as decimal text: a minus sign for negative values, no leading zeros, no
// separators. Every status-bar text and the number fields of dialogs are built with it.

#include <cstdint>
#include <string>

namespace pict {

// Writes the text and a terminating zero into `out` (at least 12 bytes) and returns the
// position of that zero, where the caller appends the next piece.
char* FormatDecimal(int32_t value, char* out);

inline void AppendDecimal(std::string& text, int32_t value) {
  char buffer[12];
  text.append(buffer, FormatDecimal(value, buffer));
}

}  // namespace pict
