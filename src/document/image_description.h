#pragma once
// The one-line description of an image that status part 0 and the batch tool's info show.

#include <cstdint>
#include <string>

namespace pict {

// A tab, width " x " height " x " depth " BPP".
std::string ImageDescription(int32_t width, int32_t height, uint16_t bitDepth);

}  // namespace pict
