/*
 * Routes an Effect value to the routine that rewrites the operand's bitmap in place. The five
 * colour switches share SwitchChannels and differ only in the ChannelOrder passed.
 */
#include "imageops/transforms/effect_command.h"

#include "imageops/transforms/flips.h"
#include "imageops/transforms/neighbour_filters.h"
#include "imageops/transforms/pixel_effects.h"

namespace pict {

void ApplyEffect(Operand& operand, Effect effect) {
  // The operand must already hold a bitmap, because the pointer is dereferenced without a test.
  Bitmap32& image = *operand.pixels;
  // There is no default: a value without a case leaves the image unchanged, so a new enumerator
  // needs its own case here.
  switch (effect) {
    case Effect::EdgeDetection:
      DetectEdges(image);
      break;
    case Effect::Emboss:
      Emboss(image);
      break;
    case Effect::GreyscaleAverage:
      GreyscaleAverage(image);
      break;
    case Effect::GreyscaleLuma:
      GreyscaleLuma(image);
      break;
    case Effect::Negative:
      Negative(image);
      break;
    case Effect::FlipHorizontal:
      FlipHorizontal(image);
      break;
    case Effect::FlipVertical:
      FlipVertical(image);
      break;
    case Effect::SwitchToRbg:
      SwitchChannels(image, ChannelOrder::Rbg);
      break;
    case Effect::SwitchToGrb:
      SwitchChannels(image, ChannelOrder::Grb);
      break;
    case Effect::SwitchToGbr:
      SwitchChannels(image, ChannelOrder::Gbr);
      break;
    case Effect::SwitchToBgr:
      SwitchChannels(image, ChannelOrder::Bgr);
      break;
    case Effect::SwitchToBrg:
      SwitchChannels(image, ChannelOrder::Brg);
      break;
  }
}

}  // namespace pict
