#include "app/dialogs/color_adjustment_dialog.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "core/translation.h"
#include "imageops/color_adjust/color_adjustment.h"
#include "imageops/decimal_text.h"

namespace pict {
namespace {

constexpr const char* kGroupTitles[kAdjustmentCount] = {
    PICT_TR_NOOP("Dialog", "Brightness"), PICT_TR_NOOP("Dialog", "Red"),
    PICT_TR_NOOP("Dialog", "Green"),      PICT_TR_NOOP("Dialog", "Blue"),
    PICT_TR_NOOP("Dialog", "Contrast"),   PICT_TR_NOOP("Dialog", "Saturation"),
    PICT_TR_NOOP("Dialog", "Hue"),        PICT_TR_NOOP("Dialog", "Gamma")};

// Four adjustments to a column, 44 dialog units apart.
constexpr int kRowsPerColumn = 4;
constexpr int kRowPitch = 44;
constexpr int kColumnOffset = 170;  // the right column starts at 180, the left at 10

// Positions of one slider (one step is 1/510; gamma's is 0.01 from 0.01 up).
constexpr int kSliderMaximum = 510;
constexpr int kSliderMiddle = 255;
constexpr int kGammaSliderMaximum = 998;
constexpr int kGammaSliderNeutral = 99;  // gamma 1

// The value boxes hold what the dialog writes there, at most 31 characters.
constexpr size_t kMaxTextLength = 31;

constexpr long double kSliderStep = 1.0L / 510;
constexpr long double kGammaStep = 0.01f;  // single precision: position 99 gives 0.99999998

bool IsSlot(int index) {
  return index >= 0 && index < kAdjustmentCount;
}

}  // namespace

DialogTemplate ColorAdjustmentTemplate() {
  DialogTemplate t;
  t.name = "COLORADJUSTMENT";
  t.caption = Tr("Dialog", "Color Adjustment");
  t.x = 82;
  t.y = 33;
  t.cx = 350;
  t.cy = 210;
  for (int i = 0; i < kAdjustmentCount; ++i) {
    const int left = (i / kRowsPerColumn) * kColumnOffset;
    const int top = (i % kRowsPerColumn) * kRowPitch;
    t.controls.push_back({kIdStatic, ControlKind::GroupBox, Tr("Dialog", kGroupTitles[i]),
                          10 + left, 10 + top, 160, 34});
    t.controls.push_back(
        {kAdjustmentTextIdBase + i, ControlKind::Edit, "", 130 + left, 22 + top, 32, 12, true});
  }
  t.controls.push_back({kIdOk, ControlKind::PushButton, Tr("Dialog", "OK"), 90, 186, 40, 14});
  t.controls.push_back(
      {kIdCancel, ControlKind::PushButton, Tr("Dialog", "Cancel"), 220, 186, 40, 14});
  // The sliders come last, as if created when the dialog opens; each sits in its group box to
  // the left of its value box.
  for (int i = 0; i < kAdjustmentCount; ++i) {
    const int left = (i / kRowsPerColumn) * kColumnOffset;
    const int top = (i % kRowsPerColumn) * kRowPitch;
    t.controls.push_back(
        {kAdjustmentSliderIdBase + i, ControlKind::Trackbar, "", 15 + left, 22 + top, 108, 12});
  }
  return t;
}

ColorAdjustmentDialog::ColorAdjustmentDialog(Operand& operand, std::function<void()> refreshDisplay)
    : operand_(operand), refreshDisplay_(std::move(refreshDisplay)) {}

void ColorAdjustmentDialog::onInit(DialogContext& ctx) {
  const AdjustmentTexts initial = NeutralAdjustmentTexts();
  for (int i = 0; i < kAdjustmentCount; ++i) showAdjustmentText(ctx, i, initial[i]);
  for (int i = 0; i < kAdjustmentCount; ++i) {
    const bool gamma = i == kGammaSlot;
    ctx.setTrackbarRange(kAdjustmentSliderIdBase + i, 0,
                         gamma ? kGammaSliderMaximum : kSliderMaximum);
  }
  ctx.setTrackbarPos(kAdjustmentSliderIdBase + kGammaSlot, kGammaSliderNeutral);
  for (int i = kBrightnessSlot; i <= kSaturationSlot; ++i)
    ctx.setTrackbarPos(kAdjustmentSliderIdBase + i, kSliderMiddle);
  ctx.setTrackbarPos(kAdjustmentSliderIdBase + kHueSlot, 0);
}

void ColorAdjustmentDialog::onTrackbar(DialogContext& ctx, int id, int position) {
  const int slot = id - kAdjustmentSliderIdBase;
  if (!IsSlot(slot)) return;
  const long double value =
      slot == kGammaSlot ? (position + 1) * kGammaStep : position * kSliderStep;
  showAdjustmentText(ctx, slot, FormatFiveDecimals(value));
}

void ColorAdjustmentDialog::onEditChanged(DialogContext& ctx, int id) {
  const int slot = id - kAdjustmentTextIdBase;
  if (!IsSlot(slot)) return;
  std::string text = ctx.itemText(id).substr(0, kMaxTextLength);
  if (text == texts_[static_cast<size_t>(slot)]) return;  // our own write, already previewed
  texts_[static_cast<size_t>(slot)] = std::move(text);
  preview(ctx);
}

void ColorAdjustmentDialog::onCommand(DialogContext& ctx, int id) {
  if (id == kIdOk) {
    // Exchange the contents, not the buffers: whoever shows the display keeps its buffer.
    auto& adjusted = operand_.displayPixels->pixels;
    auto& original = operand_.pixels->pixels;
    std::swap_ranges(original.begin(), original.end(), adjusted.begin());
    ctx.endDialog(1);
  } else if (id == kIdCancel) {
    *operand_.displayPixels = *operand_.pixels;
    ctx.endDialog(0);
  }
}

void ColorAdjustmentDialog::showAdjustmentText(DialogContext& ctx, int slot,
                                               const std::string& text) {
  ctx.setItemText(kAdjustmentTextIdBase + slot, text);
  texts_[static_cast<size_t>(slot)] = text.substr(0, kMaxTextLength);
  preview(ctx);
}

void ColorAdjustmentDialog::preview(DialogContext& ctx) {
  if (ranOutOfMemory_) return;
  // Nothing may leave a dialog's handler: when memory or threads run out, the display is put
  // back (a copy of one size, which allocates nothing) and the dialog ends as cancelled, for
  // the caller to say why.
  auto giveUp = [&] {
    *operand_.displayPixels = *operand_.pixels;
    ranOutOfMemory_ = true;
    ctx.endDialog(0);
  };
  try {
    PreviewColorAdjustment(operand_, texts_);
  } catch (const std::bad_alloc&) {
    giveUp();
  } catch (const std::system_error&) {
    giveUp();
  }
  if (refreshDisplay_) refreshDisplay_();
}

}  // namespace pict
