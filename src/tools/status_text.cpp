#include "tools/status_text.h"

#include "core/format_decimal.h"

namespace pict {
namespace {

int32_t ExtentOf(int32_t from, int32_t to) {
  const int64_t d = int64_t{to} - from;
  const int64_t shown = d >= 0 ? d + 1 : d - 1;
  // Points of a captured drag stay far inside the 32-bit range; saturate all the same.
  if (shown > INT32_MAX) return INT32_MAX;
  if (shown < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(shown);
}

}  // namespace

std::string PointText(PixelPoint p) {
  std::string text;
  AppendDecimal(text, p.x);
  text += ',';
  AppendDecimal(text, p.y);
  return text;
}

std::string ExtentText(PixelPoint from, PixelPoint to) {
  std::string text;
  AppendDecimal(text, ExtentOf(from.x, to.x));
  text += " x ";
  AppendDecimal(text, ExtentOf(from.y, to.y));
  return text;
}

}  // namespace pict
