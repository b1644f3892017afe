#include "imageops/color_adjust/color_adjustment.h"

#include <optional>

#include "core/parallel.h"
#include "imageops/color_adjust/channel_rules.h"
#include "imageops/color_adjust/hsl_pass.h"
#include "imageops/decimal_text.h"

namespace pict {
namespace {

// A preview must not flood a busy machine.
constexpr unsigned kMaxPreviewWorkers = 8;

constexpr uint32_t kTopByte = 0xFF000000u;

// The parameter an adjustment derives from its text, or nothing when it is to be skipped.
std::optional<long double> ActiveParameter(const AdjustmentTexts& texts, AdjustmentSlot slot,
                                           long double factor, long double neutral) {
  const auto v = ParseDecimal(texts[slot]);
  if (!v) return std::nullopt;
  const long double parameter = factor * *v;
  if (parameter == neutral) return std::nullopt;
  return parameter;
}

// Everything one pixel goes through. The per-channel adjustments (levels, contrast, gamma) come
// first in the order and each maps a channel value to a channel value, so together they are
// one table per channel; saturation and hue then work on the whole pixel.
struct AdjustmentPlan {
  bool mapsChannels = false;
  std::array<std::array<uint8_t, 256>, 3> channelMap{};  // blue, green, red
  std::optional<HslPass> saturation;
  std::optional<HslPass> hueShift;

  bool changesNothing() const { return !mapsChannels && !saturation && !hueShift; }
};

constexpr int kBlue = 0, kGreen = 1, kRed = 2;

template <class Step>
void MapChannel(AdjustmentPlan& plan, int channel, Step step) {
  for (auto& value : plan.channelMap[static_cast<size_t>(channel)]) value = step(value);
  plan.mapsChannels = true;
}

AdjustmentPlan PlanAdjustments(const AdjustmentTexts& texts) {
  AdjustmentPlan plan;
  for (auto& map : plan.channelMap)
    for (size_t n = 0; n < map.size(); ++n) map[n] = static_cast<uint8_t>(n);

  if (const auto k = ActiveParameter(texts, kBrightnessSlot, 2, 1))
    for (int c : {kBlue, kGreen, kRed})
      MapChannel(plan, c, [&](uint8_t n) { return ScaleLevel(n, *k); });
  const std::pair<AdjustmentSlot, int> levels[] = {
      {kRedSlot, kRed}, {kGreenSlot, kGreen}, {kBlueSlot, kBlue}};
  for (auto [slot, channel] : levels)
    if (const auto k = ActiveParameter(texts, slot, 2, 1))
      MapChannel(plan, channel, [&](uint8_t n) { return ScaleLevel(n, *k); });
  if (const auto k = ActiveParameter(texts, kContrastSlot, 2, 1))
    for (int c : {kBlue, kGreen, kRed})
      MapChannel(plan, c, [&](uint8_t n) { return StretchContrast(n, *k); });
  if (const auto g = ActiveParameter(texts, kGammaSlot, 1, 1)) {
    const auto table = GammaTable(*g);
    for (int c : {kBlue, kGreen, kRed}) MapChannel(plan, c, [&](uint8_t n) { return table[n]; });
  }
  if (const auto k = ActiveParameter(texts, kSaturationSlot, 2, 1))
    plan.saturation = HslPass::Saturation(*k);
  if (const auto shift = ActiveParameter(texts, kHueSlot, 1, 0))
    plan.hueShift = HslPass::HueShift(*shift);
  return plan;
}

// The colour changes; the top byte (the pixel's transparency) stays as it was.
uint32_t AdjustPixel(uint32_t p, const AdjustmentPlan& plan) {
  const uint32_t transparency = p & kTopByte;
  if (plan.mapsChannels) {
    const auto& map = plan.channelMap;
    p = MakePixel(map[kRed][RedOf(p)], map[kGreen][GreenOf(p)], map[kBlue][BlueOf(p)]);
  }
  if (plan.saturation) p = plan.saturation->apply(p);
  if (plan.hueShift) p = plan.hueShift->apply(p);
  return transparency | (p & kColorMask);
}

}  // namespace

void ApplyColorAdjustments(Bitmap32& image, const AdjustmentTexts& texts, unsigned threadCount) {
  const AdjustmentPlan plan = PlanAdjustments(texts);
  if (plan.changesNothing() || image.empty()) return;
  const unsigned workers = WorkerCount(threadCount == 0 ? kMaxPreviewWorkers : threadCount);
  // Pixels are independent; a pixel costs about a cost unit.
  ForEachRowBlock(image.height, image.width, workers, [&](int32_t first, int32_t end) {
    for (int32_t y = first; y < end; ++y)
      for (uint32_t& p : image.row(y)) p = AdjustPixel(p, plan);
  });
}

void PreviewColorAdjustment(Operand& operand, const AdjustmentTexts& texts) {
  *operand.displayPixels = *operand.pixels;
  ApplyColorAdjustments(*operand.displayPixels, texts);
}

}  // namespace pict
