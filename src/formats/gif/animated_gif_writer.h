#pragma once
// The animated GIF89a writer: frames added one by one share one palette built over all of them,
// one delay, and a file that loops forever. Without transparency each frame after the first
// carries only the rectangle in which it differs from the frame before it, with its unchanged
// pixels transparent where that codes shorter. With transparency the first frame's top-left
// colour is transparent in every frame, each frame is cropped to the rest and cleared before
// the next. Frames whose sizes differ are written whole at the top-left corner.

#include <cstdint>
#include <vector>

#include "core/bitmap32.h"
#include "core/result.h"

namespace pict {

struct AnimatedGifOptions {
  uint16_t delay = 0;  // hundredths of a second, the same for every frame
  bool transparent = false;
  bool interlace = false;
};

class AnimatedGifWriter {
 public:
  void begin(const AnimatedGifOptions& options);
  // Refuses a frame outside the program's limits or whose pixel buffer does not match its size.
  Status add(Bitmap32 frame);
  // The whole file. Refuses a file without frames. The writer can begin again afterwards.
  Result<std::vector<uint8_t>> finish();

 private:
  AnimatedGifOptions options_;
  std::vector<Bitmap32> frames_;
  bool begun_ = false;
};

}  // namespace pict
