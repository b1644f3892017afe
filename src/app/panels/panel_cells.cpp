/*
 * Paints the tool buttons and option cells, each into a fresh bitmap of fixed size that is
 * returned by value. Option cells take their two colours from InkOf, start as plain background and
 * then get their sample drawn in the ink colour. The functions keep no state of their own; only
 * the spray cell depends on earlier calls, through the caller's SpraySampleSource.
 */
#include "app/panels/panel_cells.h"

#include "raster/fill_rect.h"
#include "tools/spray_dots.h"

namespace pict {
namespace {

constexpr int32_t kIconLeft = 4;  // and top; one more on the chosen tool's button

struct CellInk {
  PixelWord background;
  PixelWord ink;
};

CellInk InkOf(bool selected, const PanelColors& c) {
  return selected ? CellInk{c.selected, c.selectedText} : CellInk{c.face, c.text};
}

Bitmap32 CellBackground(int32_t width, int32_t height, const CellInk& ink) {
  return Bitmap32(width, height, ink.background);
}

// Sample sizes of the three clouds: fewer dots where the cloud is smaller.
uint32_t SampleDotCount(uint32_t spraySize) {
  switch (spraySize) {
    case 0:
      return 350;
    case 4:
      return 190;
    default:
      // Size 8, and any size without a case of its own, gets the sparsest cloud.
      return 75;
  }
}

}  // namespace

Bitmap32 PaintToolButton(const IconPicture& icon, bool current, const PanelColors& colors) {
  Bitmap32 button(kToolButtonSize, kToolButtonSize, colors.face);
  // The 16-pixel icon covers pixels 4 to 19 of the 25, or 5 to 20 when pushed, so it stays clear
  // of the two-pixel frame on either side.
  const int32_t at = kIconLeft + (current ? 1 : 0);
  DrawIconPicture(button, icon, at, at);
  const PixelRect all{0, 0, kToolButtonSize, kToolButtonSize};
  if (current)
    DrawSunkenEdge(button, all, colors);
  else
    DrawRaisedEdge(button, all, colors);
  return button;
}

Bitmap32 PaintPasteModeCell(const IconPicture& image, bool selected, const PanelColors& colors) {
  Bitmap32 cell = CellBackground(kOptionCellWidth, kPasteModeCellHeight, InkOf(selected, colors));
  // A 35 x 23 picture at (7, 6) leaves margins of 7 and 6 pixels at the sides and 6 above and
  // below.
  DrawIconPicture(cell, image, 7, 6);
  return cell;
}

Bitmap32 PaintLineWidthCell(uint32_t width, bool selected, const PanelColors& colors) {
  const CellInk ink = InkOf(selected, colors);
  Bitmap32 cell = CellBackground(kOptionCellWidth, kLineWidthCellHeight, ink);
  const int32_t rows = static_cast<int32_t>(width);
  // Centres the bar on row 9: width 1 fills row 9, width 5 rows 7 to 11. An even width has its
  // extra row below, so width 4 fills rows 8 to 11.
  const int32_t top = 9 - (rows - 1) / 2;
  FillRectClipped(cell, 6, top, 42, top + rows, ink.ink);
  return cell;
}

Bitmap32 PaintFillStyleCell(FillStyle style, bool selected, const PanelColors& colors) {
  const CellInk ink = InkOf(selected, colors);
  Bitmap32 cell = CellBackground(kOptionCellWidth, kFillStyleCellHeight, ink);
  FillRectClipped(cell, 6, 6, 42, 16, ink.ink);
  const PixelWord inside = style == FillStyle::None   ? ink.background
                           : style == FillStyle::Same ? ink.ink
                                                      : colors.shadow;
  // Filling all but a one-pixel rim leaves the outline; for FillStyle::Same the inside is ink too,
  // so the box looks solid.
  FillRectClipped(cell, 7, 7, 41, 15, inside);
  return cell;
}

Bitmap32 PaintEraserCell(uint32_t size, bool selected, const PanelColors& colors) {
  const CellInk ink = InkOf(selected, colors);
  Bitmap32 cell = CellBackground(kOptionCellWidth, kEraserCellHeight, ink);
  const int32_t side = static_cast<int32_t>(size);
  const int32_t left = (kOptionCellWidth - side) / 2, top = (kEraserCellHeight - side) / 2;
  FillRectClipped(cell, left, top, left + side, top + side, ink.ink);
  // Clearing the inside leaves a one-pixel outline. Size 4 starts at (22, 7) and keeps a 2 x 2
  // hole.
  FillRectClipped(cell, left + 1, top + 1, left + side - 1, top + side - 1, ink.background);
  return cell;
}

Bitmap32 PaintBrushCell(uint32_t cell, bool selected, const PanelColors& colors) {
  const CellInk ink = InkOf(selected, colors);
  Bitmap32 out = CellBackground(kBrushCellSize, kBrushCellSize, ink);
  const int32_t n = static_cast<int32_t>(cell);
  if (n <= 4) {
    // The side is 2n + 1: cell 0 is the single pixel (8, 8), cell 4 the nine pixels from 4 to 12
    // each way.
    FillRectClipped(out, 8 - n, 8 - n, 9 + n, 9 + n, ink.ink);
  } else if (n <= 8) {
    // Cells 5 to 8 give k from 2 to 5 and a length of 2k - 1: cell 5 runs from (7, 7) to (9, 9),
    // cell 8 from (4, 4) to (12, 12).
    const int32_t k = n - 3;  // a backslash from (9 - k, 9 - k) going right and down
    for (int32_t i = 0; i < 2 * k - 1; ++i) out.at(9 - k + i, 9 - k + i) = ink.ink;
  } else {
    const int32_t k = n - 7;  // a slash from (9 - k, 7 + k) going right and up
    for (int32_t i = 0; i < 2 * k - 1; ++i) out.at(9 - k + i, 7 + k - i) = ink.ink;
  }
  return out;
}

// A state of zero would stay zero, so the source must start from another value.
uint32_t SpraySampleSource::next() {
  // xorshift32: cheap, and never stuck at zero.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

Bitmap32 PaintSprayCell(uint32_t spraySize, bool selected, const PanelColors& colors,
                        SpraySampleSource& source) {
  const CellInk ink = InkOf(selected, colors);
  Bitmap32 cell = CellBackground(kSprayCellSize, kSprayCellSize, ink);
  constexpr int32_t kCentre = kSprayCellSize / 2;
  // The generator takes the number of dots still to draw as its counter.
  for (uint32_t left = SampleDotCount(spraySize); left > 0; --left) {
    // Drawn in its own statement because C++ leaves the order of argument evaluation open; two
    // next() calls in one argument list could swap the words.
    const uint32_t w1 = source.next();
    const SprayOffset d = SprayDot(left, w1, source.next(), spraySize);
    cell.at(kCentre + d.dx, kCentre + d.dy) = ink.ink;
  }
  return cell;
}

}  // namespace pict
