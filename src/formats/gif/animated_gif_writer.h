#pragma once
// The animated GIF89a writer: frames added one by one share one palette built over all of them,
// one delay, and a file that loops forever. Without transparency each frame after the first
// carries only the rectangle in which it differs from the frame before it, with its unchanged
// pixels transparent where that codes shorter. With the transparency option the first frame's
// top-left colour is transparent in every frame, each frame is cropped to the rest and cleared
// before the next. Frames with transparency of their own are written the same way, their pixels
// below the mask threshold taking a transparent index of their own (and the option's colour as
// well). Frames whose sizes differ are written whole at the top-left corner.

#include <cstdint>
#include <vector>

#include "core/bitmap32.h"
#include "core/image_limits.h"
#include "core/result.h"

namespace pict {

struct AnimatedGifOptions {
  uint16_t delay = 0;  // hundredths of a second, the same for every frame
  bool transparent = false;
  bool interlace = false;
};

// The most pixels the frames of one animation hold together: one of the largest pictures, 1 GiB
// of frames. Every frame is held until the palette over all of them has been built.
constexpr int64_t kMaxAnimationPixels = kMaxImagePixels;

class AnimatedGifWriter {
 public:
  void begin(const AnimatedGifOptions& options);
  // Ok when a frame of `width` x `height` (a size the readers accept) can still join: the
  // logical screen, as wide as the widest frame and as high as the highest, stays within the
  // picture budget, and the frames together within kMaxAnimationPixels. Asked before a frame
  // is decoded, from its file's headers; add asks again.
  Status checkRoomFor(int64_t width, int64_t height) const;
  // Refuses a frame outside the program's limits or the budgets above, or whose pixel buffer
  // does not match its size.
  Status add(Bitmap32 frame);
  // The whole file. Refuses a file without frames. The writer can begin again afterwards.
  Result<std::vector<uint8_t>> finish();

 private:
  AnimatedGifOptions options_;
  std::vector<Bitmap32> frames_;
  int64_t screenWidth_ = 0;
  int64_t screenHeight_ = 0;
  int64_t pixels_ = 0;  // of every frame taken
  bool begun_ = false;
};

}  // namespace pict
