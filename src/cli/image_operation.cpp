#include "cli/image_operation.h"

#include <charconv>
#include <map>
#include <string_view>

#include "imageops/color_adjust/adjustment_slots.h"
#include "imageops/color_adjust/color_adjustment.h"
#include "imageops/colorized/colorized_filters.h"
#include "imageops/resize/resize_operand.h"
#include "imageops/rotate/rotate_by_angle.h"
#include "imageops/transforms/effect_command.h"
#include "imageops/transforms/quarter_turn.h"

namespace pict::cli {
namespace {

Error Refused(const std::string& text) {
  return MakeError(ErrorCode::InvalidArgument, text);
}

const std::map<std::string, Effect>& EffectWords() {
  static const std::map<std::string, Effect> words = {
      {"flip-horizontal", Effect::FlipHorizontal},
      {"flip-vertical", Effect::FlipVertical},
      {"edge", Effect::EdgeDetection},
      {"emboss", Effect::Emboss},
      {"grey-average", Effect::GreyscaleAverage},
      {"grey-yuv", Effect::GreyscaleLuma},
      {"negative", Effect::Negative},
      {"rgb-rbg", Effect::SwitchToRbg},
      {"rgb-grb", Effect::SwitchToGrb},
      {"rgb-gbr", Effect::SwitchToGbr},
      {"rgb-bgr", Effect::SwitchToBgr},
      {"rgb-brg", Effect::SwitchToBrg},
  };
  return words;
}

const std::map<std::string, QuarterTurn>& TurnWords() {
  static const std::map<std::string, QuarterTurn> words = {
      {"rotate-90", QuarterTurn::Rotate90},
      {"rotate-180", QuarterTurn::Rotate180},
      {"rotate-270", QuarterTurn::Rotate270},
  };
  return words;
}

const std::map<std::string, ColorizedFilter>& ColorizedWords() {
  static const std::map<std::string, ColorizedFilter> words = {
      {"edge-colorized", ColorizedFilter::EdgeDetection},
      {"emboss-colorized", ColorizedFilter::Emboss},
  };
  return words;
}

std::optional<int32_t> ParseSize(std::string_view text) {
  int32_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

Status Resize(Operand& operand, const std::string& size) {
  const size_t x = size.find('x');
  auto w = x == std::string::npos ? std::nullopt : ParseSize(std::string_view(size).substr(0, x));
  auto h = x == std::string::npos ? std::nullopt : ParseSize(std::string_view(size).substr(x + 1));
  if (!w || !h) return Refused("resize takes WIDTHxHEIGHT, for example resize=640x480");
  return ResizeOperandTo(operand, *w, *h);
}

Status Adjust(Operand& operand, const std::string& list) {
  static const std::map<std::string, int> slots = {{"brightness", kBrightnessSlot},
                                                   {"red", kRedSlot},
                                                   {"green", kGreenSlot},
                                                   {"blue", kBlueSlot},
                                                   {"contrast", kContrastSlot},
                                                   {"saturation", kSaturationSlot},
                                                   {"hue", kHueSlot},
                                                   {"gamma", kGammaSlot}};
  AdjustmentTexts texts = NeutralAdjustmentTexts();
  size_t start = 0;
  while (start <= list.size()) {
    const size_t end = std::min(list.find(',', start), list.size());
    const std::string item = list.substr(start, end - start);
    const size_t colon = item.find(':');
    auto slot = colon == std::string::npos ? slots.end() : slots.find(item.substr(0, colon));
    if (slot == slots.end())
      return Refused(
          "adjust takes NAME:VALUE pairs (brightness, red, green, blue, contrast, "
          "saturation, hue, gamma), not \"" +
          item + "\"");
    texts[static_cast<size_t>(slot->second)] = item.substr(colon + 1);
    start = end + 1;
  }
  PreviewColorAdjustment(operand, texts);
  *operand.pixels = *operand.displayPixels;
  return Status::Ok();
}

}  // namespace

Status ApplyOperation(Operand& operand, const std::string& op, const OperationContext& context) {
  if (auto it = EffectWords().find(op); it != EffectWords().end()) {
    ApplyEffect(operand, it->second);
    *operand.displayPixels = *operand.pixels;
    return Status::Ok();
  }
  if (auto it = TurnWords().find(op); it != TurnWords().end()) {
    ApplyQuarterTurn(operand, it->second, false);
  } else if (auto filter = ColorizedWords().find(op); filter != ColorizedWords().end()) {
    PICT_TRY(ApplyColorizedFilter(operand, filter->second));
  } else if (op.rfind("rotate=", 0) == 0) {
    RotationSettings settings;
    settings.rotationAngleText = op.substr(7);
    settings.rotationBackground = context.fill.value_or(0x00FFFFFF);
    settings.useTopLeftColor = context.fillTopLeft;
    PICT_TRY(RotateByAngle(operand, settings));
  } else if (op.rfind("resize=", 0) == 0) {
    PICT_TRY(Resize(operand, op.substr(7)));
  } else if (op.rfind("adjust=", 0) == 0) {
    return Adjust(operand, op.substr(7));
  } else {
    return Refused("unknown operation \"" + op + "\"");
  }
  *operand.displayPixels = *operand.pixels;
  return Status::Ok();
}

}  // namespace pict::cli
