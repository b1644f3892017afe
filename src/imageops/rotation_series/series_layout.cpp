/*
 * Computes the series canvas, the list of angles and the frame file names with plain arithmetic
 * and string work, keeping no state between calls.
 */
#include "imageops/rotation_series/series_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pict {

SeriesCanvas RotationSeriesCanvas(int64_t width, int64_t height) {
  const long double a = static_cast<long double>(width + 1);
  const long double b = static_cast<long double>(height + 1);
  // The diagonal exceeds both width + 1 and height + 1, so rounding up leaves the two spare pixels
  // per axis that RotateFloatImage demands.
  const auto diagonal = static_cast<int64_t>(std::ceil(std::sqrt(a * a + b * b)));
  // For 4 x 6 the diagonal rounds up to 9, and both axes raise it to 10, giving margins of 3 and
  // 2.
  const int64_t forWidth = diagonal + ((diagonal - width) % 2 != 0 ? 1 : 0);
  const int64_t forHeight = diagonal + ((diagonal - height) % 2 != 0 ? 1 : 0);
  SeriesCanvas canvas;
  canvas.side = std::max(forWidth, forHeight);
  canvas.left = (canvas.side - width) / 2;
  canvas.bottom = (canvas.side - height) / 2;
  return canvas;
}

std::vector<uint32_t> RotationSeriesAngles(int32_t step) {
  std::vector<uint32_t> angles{0};
  if (step <= 0) return angles;
  for (uint32_t k = static_cast<uint32_t>(step); k < 360; k += static_cast<uint32_t>(step)) {
    angles.push_back(k);
  }
  return angles;
}

std::string RotationSeriesFileName(const std::string& chosenPath, uint32_t degrees) {
  const size_t nameStart = chosenPath.find_last_of('/') + 1;  // npos + 1 is 0
  const size_t dot = chosenPath.find_last_of('.');
  // A dot before nameStart belongs to a folder, so "a.b/spin" keeps its whole name.
  const size_t stemEnd = (dot != std::string::npos && dot >= nameStart) ? dot : chosenPath.size();
  std::string name = chosenPath.substr(0, stemEnd);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(degrees));
  return name + digits + ".bmp";
}

}  // namespace pict
