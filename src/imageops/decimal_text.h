#pragma once
// The decimal texts that carry the numbers of the rotation and colour-adjustment dialogs.

#include <optional>
#include <string>
#include <string_view>

namespace pict {

// Reads an optional leading "-", integer digits and optionally "." with fraction digits, in
// extended precision: the value is v + f * s for integer part v, fraction digits f and s =
// 10^-(number of fraction digits) built by repeated division. Either part may be empty, so "",
// "." and "-" read as 0 (the last as negative zero). Any other character anywhere (a blank, a
// "+", a second ".", an exponent) is no number; so is a text too long to give a finite value.
std::optional<long double> ParseDecimal(std::string_view text);

// The value with exactly five decimals, every digit truncated rather than rounded:
// 100 / 510 gives "0.19607". Infinities and NaN are written as "inf", "-inf" and "nan".
std::string FormatFiveDecimals(long double value);

}  // namespace pict
