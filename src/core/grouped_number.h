#pragma once
// Numbers in messages, with thousands separators: "67,108,864". Status-bar texts and the
// number fields of dialogs keep plain digits (format_decimal.h).

#include <cstdint>
#include <string>

namespace pict {

std::string GroupedNumber(int64_t value);

}  // namespace pict
