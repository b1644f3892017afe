#pragma once
// What the tool panel and the palette bar are painted with: the desktop's colours, read once
// per painting, and the bevelled edges of its windows, pixel by pixel.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "platform/platform.h"

namespace pict {

struct PanelColors {
  PixelWord face = 0;
  PixelWord text = 0;
  PixelWord shadow = 0;
  PixelWord highlight = 0;
  PixelWord light3d = 0;
  PixelWord darkShadow3d = 0;
  PixelWord selected = 0;      // the background of the chosen option
  PixelWord selectedText = 0;  // its ink
};

PanelColors ReadPanelColors(const Platform& platform);

// A colour's relative luminance, from 0 (black) to 1 (white), as the accessibility guidelines
// define it for sRGB; and the contrast ratio of two colours from it, from 1:1 to 21:1.
double RelativeLuminance(PixelWord colour);
double ContrastRatio(PixelWord a, PixelWord b);

// Whether the desktop's palette is a dark one, light text on a dark face: the panels then
// show the artwork drawn for it.
bool IsDarkPalette(const PanelColors& c);

// One ring of a bevel just inside `r`: its top row and left column (short of the last pixel)
// in `topLeft`, its bottom row and right column (in full) in `bottomRight`.
void DrawEdgeRing(Bitmap32& target, const PixelRect& r, PixelWord topLeft, PixelWord bottomRight);

// The two rings of a raised button (or a dialog frame's bevel), and of a sunken one (the
// chosen tool, a swatch's client edge), just inside `r`.
void DrawRaisedEdge(Bitmap32& target, const PixelRect& r, const PanelColors& c);
void DrawSunkenEdge(Bitmap32& target, const PixelRect& r, const PanelColors& c);
// The one-pixel sunken border of a panel.
void DrawStaticEdge(Bitmap32& target, const PixelRect& r, const PanelColors& c);

// Copies `source` with its top-left corner at (x, y), clipped to `target`.
void Blit(Bitmap32& target, const Bitmap32& source, int32_t x, int32_t y);

// The one-pixel sunken border of the tool panel, the palette bar and the option panels: their
// children are placed inside it.
inline constexpr int32_t kPanelBorder = 1;

constexpr PixelRect SizedRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  return {x, y, x + width, y + height};
}

// `r` with every side moved inwards by `d`.
constexpr PixelRect Inset(const PixelRect& r, int32_t d) {
  return {r.left + d, r.top + d, r.right - d, r.bottom - d};
}

}  // namespace pict
