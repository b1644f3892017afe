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
  // The target row as runs of consecutive source pixels: a size near the source's (a handle
  // dragged by a few pixels) is a few long runs, each one copy.
  struct Run {
    int32_t at, source, length;
  };
  std::vector<Run> runs;
  for (int32_t x = 0; x < to.width; ++x) {
    const int32_t source = SourceIndex(x, from.width, to.width);
    if (!runs.empty() && runs.back().source + runs.back().length == source)
      ++runs.back().length;
    else
      runs.push_back({x, source, 1});
  }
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
    for (const Run& run : runs)
      if (run.length == 1)
        out[run.at] = in[run.source];
      else
        std::memcpy(out + run.at, in + run.source, static_cast<size_t>(run.length) * 4);
    lastSource = source;
  }
}

}  // namespace pict
