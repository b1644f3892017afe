/*
 * Supplies the panels with the desktop's colours, the tests made on them, and the primitives they
 * are drawn with. The raised, sunken and static edges are all built from DrawEdgeRing and differ
 * only in the number of rings and the colours passed.
 */
#include "app/panels/panel_drawing.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "raster/fill_rect.h"

namespace pict {

PanelColors ReadPanelColors(const Platform& platform) {
  PanelColors c;
  c.face = platform.systemColor(SystemColor::ButtonFace);
  c.text = platform.systemColor(SystemColor::ButtonText);
  c.shadow = platform.systemColor(SystemColor::ButtonShadow);
  c.highlight = platform.systemColor(SystemColor::ButtonHighlight);
  c.light3d = platform.systemColor(SystemColor::Light3D);
  c.darkShadow3d = platform.systemColor(SystemColor::DarkShadow3D);
  c.selected = platform.systemColor(SystemColor::Highlight);
  c.selectedText = platform.systemColor(SystemColor::HighlightText);
  return c;
}

double RelativeLuminance(PixelWord colour) {
  const auto linear = [](uint32_t channel) {
    const double v = channel / 255.0;
    // Undoes the sRGB transfer curve, which is a straight line near black and a power curve above
    // it.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white gives 1; the alpha byte is ignored.
  return 0.2126 * linear((colour >> 16) & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF) +
         0.0722 * linear(colour & 0xFF);
}

double ContrastRatio(PixelWord a, PixelWord b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // Dividing the lighter by the darker makes the argument order irrelevant; the 0.05 keeps black
  // from dividing by zero and gives 1.05 / 0.05 = 21 for white on black.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const PanelColors& c) {
  return RelativeLuminance(c.text) > RelativeLuminance(c.face);
}

void DrawEdgeRing(Bitmap32& target, const PixelRect& r, PixelWord topLeft, PixelWord bottomRight) {
  if (r.empty()) return;
  // On a 4 x 4 rectangle topLeft gets the first three pixels of the top row and left column,
  // leaving the top-right and bottom-left corners to bottomRight.
  FillRectClipped(target, r.left, r.top, r.right - 1, r.top + 1, topLeft);
  FillRectClipped(target, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
  FillRectClipped(target, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  FillRectClipped(target, r.right - 1, r.top, r.right, r.bottom, bottomRight);
}

void DrawRaisedEdge(Bitmap32& target, const PixelRect& r, const PanelColors& c) {
  DrawEdgeRing(target, r, c.light3d, c.darkShadow3d);
  DrawEdgeRing(target, Inset(r, 1), c.highlight, c.shadow);
}

void DrawSunkenEdge(Bitmap32& target, const PixelRect& r, const PanelColors& c) {
  DrawEdgeRing(target, r, c.shadow, c.highlight);
  DrawEdgeRing(target, Inset(r, 1), c.darkShadow3d, c.light3d);
}

void DrawStaticEdge(Bitmap32& target, const PixelRect& r, const PanelColors& c) {
  DrawEdgeRing(target, r, c.shadow, c.highlight);
}

void Blit(Bitmap32& target, const Bitmap32& source, int32_t x, int32_t y) {
  // Bounds are in source coordinates: x = -3 skips three source columns, and column 3 lands on
  // target column 0.
  const int32_t top = std::max(0, -y), left = std::max(0, -x);
  const int32_t bottom = std::min(source.height, target.height - y);
  const int32_t right = std::min(source.width, target.width - x);
  // Without this a source wholly off to one side would give std::copy a reversed range; vertically
  // the loop simply does not run.
  if (left >= right) return;
  for (int32_t sy = top; sy < bottom; ++sy) {
    const std::span<const uint32_t> from = source.row(sy);
    std::copy(from.begin() + left, from.begin() + right, target.row(y + sy).begin() + (x + left));
  }
}

}  // namespace pict
