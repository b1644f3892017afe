#pragma once
// What the custom rotation remembers between commands. The values last for the run only.

#include <cstddef>
#include <string>

#include "core/color.h"

namespace pict {

// The angle box keeps at most this many characters.
constexpr size_t kMaxRotationAngleTextLength = 31;

struct RotationSettings {
  std::string rotationAngleText = "0.0";      // degrees, clockwise on screen
  PixelWord rotationBackground = 0x00FFFFFF;  // white
  bool useTopLeftColor = false;               // fill with the picture's own top-left pixel
};

}  // namespace pict
