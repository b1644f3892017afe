/*
 * Formats an image's size and depth as text, and finds the depth to state by checking the picture
 * for transparency.
 */
#include "document/image_description.h"

#include "core/alpha.h"
#include "core/format_decimal.h"

namespace pict {

std::string ImageDescription(int32_t width, int32_t height, uint16_t bitDepth) {
  std::string s = "\t";
  AppendDecimal(s, width);
  s += " x ";
  AppendDecimal(s, height);
  s += " x ";
  AppendDecimal(s, bitDepth);
  s += " BPP";
  return s;
}

uint16_t ShownBitDepth(const Bitmap32& picture, uint16_t fileBitDepth) {
  // A 24-bit file's picture with one non-opaque pixel gives 32; fully opaque, it stays 24.
  return ShownBitDepth(HasTransparency(picture), fileBitDepth);
}

}  // namespace pict
