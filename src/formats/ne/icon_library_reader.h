#pragma once
// Reading an icon library (a 16-bit NE module of group-icon and icon resources) far enough to
// open it: its first group icon becomes an icon file again. Every offset, length and count is
// checked against the file before it is followed.

#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"

namespace pict {

struct IconLibraryIcons {
  std::vector<uint8_t> firstIcon;  // the first group icon and its images, as an icon file
  uint32_t iconCount = 0;          // the group icons: one per icon file the library was made of
};

// Whether the bytes begin a DOS header whose new-header offset points at "NE" in the file.
bool IsIconLibrary(std::span<const uint8_t> bytes);

// Refuses a file that is not an NE module, whose tables or resources lie past its end, or that
// holds no group icon whose images it has.
Result<IconLibraryIcons> ReadIconLibraryIcons(std::span<const uint8_t> bytes);

}  // namespace pict
