#include "imageops/transforms/effect_command.h"

#include "imageops/transforms/flips.h"
#include "imageops/transforms/image_commands.h"
#include "imageops/transforms/neighbour_filters.h"
#include "imageops/transforms/pixel_effects.h"

namespace pict {

void ApplyEffect(Operand& operand, int commandId) {
  Bitmap32& image = *operand.pixels;
  switch (commandId) {
    case kEdgeDetectionCommand:
      DetectEdges(image);
      break;
    case kEmbossCommand:
      Emboss(image);
      break;
    case kGreyscaleAverageCommand:
      GreyscaleAverage(image);
      break;
    case kGreyscaleLumaCommand:
      GreyscaleLuma(image);
      break;
    case kNegativeCommand:
      Negative(image);
      break;
    case kFlipHorizontalCommand:
      FlipHorizontal(image);
      break;
    case kFlipVerticalCommand:
      FlipVertical(image);
      break;
    case kSwitchToRbgCommand:
      SwitchChannels(image, ChannelOrder::Rbg);
      break;
    case kSwitchToGrbCommand:
      SwitchChannels(image, ChannelOrder::Grb);
      break;
    case kSwitchToGbrCommand:
      SwitchChannels(image, ChannelOrder::Gbr);
      break;
    case kSwitchToBgrCommand:
      SwitchChannels(image, ChannelOrder::Bgr);
      break;
    case kSwitchToBrgCommand:
      SwitchChannels(image, ChannelOrder::Brg);
      break;
    default:
      break;
  }
}

}  // namespace pict
