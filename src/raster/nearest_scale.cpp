#include "raster/nearest_scale.h"

#include <cstring>
#include <vector>

namespace pict {
namespace {

// The source index under the centre of target pixel i: floor((i + 1/2) * from / to).
int32_t SourceIndex(int32_t i, int32_t from, int32_t to) {
  return static_cast<int32_t>((2 * int64_t{i} + 1) * from / (2 * int64_t{to}));
}

}  // namespace

void ScaleNearest(const Bitmap32& from, Bitmap32& to) {
  std::vector<int32_t> columns(static_cast<size_t>(to.width));
  for (int32_t x = 0; x < to.width; ++x) columns[x] = SourceIndex(x, from.width, to.width);
  int32_t lastSource = -1;
  for (int32_t y = 0; y < to.height; ++y) {
    const int32_t source = SourceIndex(y, from.height, to.height);
    uint32_t* out = to.row(y).data();
    if (source == lastSource) {
      // An enlarged row repeats the row above it.
      std::memcpy(out, to.row(y - 1).data(), static_cast<size_t>(to.width) * 4);
      continue;
    }
    const uint32_t* in = from.row(source).data();
    for (int32_t x = 0; x < to.width; ++x) out[x] = in[columns[x]];
    lastSource = source;
  }
}

}  // namespace pict
