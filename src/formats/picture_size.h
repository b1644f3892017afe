#pragma once
// A picture's size as its file's headers state it, read without decoding the picture: what a
// caller that must budget several pictures checks before it decodes one.

#include <cstdint>

namespace pict {

struct PictureSize {
  int64_t width = 0;
  int64_t height = 0;
};

}  // namespace pict
