#include "app/panels/palette_bar.h"

#include "app/panels/panel_drawing.h"
#include "core/alpha.h"
#include "document/checkerboard.h"
#include "raster/fill_rect.h"

namespace pict {
namespace {

constexpr int32_t kSwatchSize = 16;
constexpr int32_t kBoxSize = 18;
// A swatch's sunken client edge, and a colour box's frame: a raised bevel and one pixel of face.
constexpr int32_t kSwatchEdge = 2;
constexpr int32_t kBoxFrame = 3;

constexpr int32_t kSwatchColumns = kSwatchCount / 2;
// Squares of the checkerboard a colour that is not opaque is shown over: small enough that a
// swatch shows a few of them.
constexpr int32_t kSwatchCheckerShift = 2;

bool IsSwatch(int entry) {
  return entry >= 0 && entry < kSwatchCount;
}

// The sixteen swatches and the transparent one.
bool IsAnySwatch(int entry) {
  return IsSwatch(entry) || entry == kTransparentSwatch;
}

ColorRef ColorOfEntry(const PaletteColors& colors, int entry) {
  return entry == kTransparentSwatch ? ColorRefFromPixel(kTransparentPixel)
                                     : colors[static_cast<size_t>(entry)];
}

// Fills `r` with `colour`, composed over the view's two greys where it is not opaque.
void FillColour(Bitmap32& out, const PixelRect& r, PixelWord colour) {
  if (IsOpaque(colour)) {
    FillPixelRect(out, r, colour);
    return;
  }
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) {
      const bool dark = (((x - r.left) ^ (y - r.top)) >> kSwatchCheckerShift) & 1;
      out.at(x, y) = ComposeOverOpaque(colour, dark ? kCheckerDark : kCheckerLight);
    }
}

}  // namespace

PixelRect PaletteBoxRect(int entry) {
  if (entry == kPaletteForeground)
    return SizedRect(kPanelBorder + 3, kPanelBorder + 11, kBoxSize, kBoxSize);
  if (entry == kPaletteBackground)
    return SizedRect(kPanelBorder + 11, kPanelBorder + 19, kBoxSize, kBoxSize);
  // The transparent swatch: beside the last swatch, at the end of the bottom row.
  if (entry == kTransparentSwatch)
    return SizedRect(kPanelBorder + 32 + kSwatchSize * kSwatchColumns,
                     kPanelBorder + 8 + kSwatchSize, kSwatchSize, kSwatchSize);
  return SizedRect(kPanelBorder + 32 + kSwatchSize * (entry % kSwatchColumns),
                   kPanelBorder + 8 + kSwatchSize * (entry / kSwatchColumns), kSwatchSize,
                   kSwatchSize);
}

PaletteBar::PaletteBar(PaletteColors& colors, ColorDialogRecord& chooser, Platform& platform)
    : colors_(colors), chooser_(chooser), platform_(platform) {}

std::optional<int> PaletteBar::entryAt(int32_t x, int32_t y) const {
  // The foreground box lies over the background box, and both beside the swatches.
  for (int entry : {kPaletteForeground, kPaletteBackground})
    if (PaletteBoxRect(entry).contains(x, y)) return entry;
  for (int entry = 0; entry < kSwatchCount; ++entry)
    if (PaletteBoxRect(entry).contains(x, y)) return entry;
  if (PaletteBoxRect(kTransparentSwatch).contains(x, y)) return kTransparentSwatch;
  return std::nullopt;
}

void PaletteBar::onMouse(MouseAction action, int32_t x, int32_t y, MouseButton button) {
  if (button != MouseButton::Left && button != MouseButton::Right) return;
  const std::optional<int> entry = entryAt(x, y);
  // The two colour boxes only show the colours.
  if (!entry || !IsAnySwatch(*entry)) return;
  if (action == MouseAction::Press) setCurrentColor(*entry, button);
  if (action == MouseAction::DoubleClick && IsSwatch(*entry)) editSwatch(*entry, button);
}

void PaletteBar::setCurrentColor(int swatch, MouseButton button) {
  const int target = button == MouseButton::Left ? kPaletteForeground : kPaletteBackground;
  colors_[static_cast<size_t>(target)] = ColorOfEntry(colors_, swatch);
  platform_.invalidate(WindowPart::PaletteBar);
}

void PaletteBar::editSwatch(int swatch, MouseButton button) {
  // The first click of the double click has already made the old colour current.
  chooser_.initialColor = colors_[static_cast<size_t>(swatch)];
  const std::optional<ColorRef> chosen =
      platform_.chooseColor(chooser_.initialColor, chooser_.customColors);
  if (!chosen) return;
  colors_[static_cast<size_t>(swatch)] = *chosen;  // alpha included
  setCurrentColor(swatch, button);
}

Bitmap32 PaletteBar::paint(int32_t width, int32_t height) const {
  if (width <= 0 || height <= 0) return {};
  const PanelColors c = ReadPanelColors(platform_);
  Bitmap32 out(width, height, c.face);
  DrawStaticEdge(out, {0, 0, width, height}, c);
  auto fillClient = [&](int entry, int32_t edge) {
    FillColour(out, Inset(PaletteBoxRect(entry), edge),
               PixelFromColorRef(ColorOfEntry(colors_, entry)));
  };
  for (int entry = 0; entry < kSwatchCount; ++entry) {
    DrawSunkenEdge(out, PaletteBoxRect(entry), c);
    fillClient(entry, kSwatchEdge);
  }
  DrawSunkenEdge(out, PaletteBoxRect(kTransparentSwatch), c);
  fillClient(kTransparentSwatch, kSwatchEdge);
  // Background first, so that the foreground box ends up on top.
  for (int entry : {kPaletteBackground, kPaletteForeground}) {
    const PixelRect r = PaletteBoxRect(entry);
    FillPixelRect(out, r, c.face);
    DrawRaisedEdge(out, r, c);
    fillClient(entry, kBoxFrame);
  }
  return out;
}

}  // namespace pict
