#pragma once
// The pictures of the tool panel's buttons and option cells, each painted pixel by pixel into a
// bitmap of the control's size. A cell that holds the current value of its option is drawn in
// the highlight colours; the chosen tool's button is drawn sunken.

#include <cstdint>

#include "app/panels/panel_drawing.h"
#include "core/bitmap32.h"
#include "formats/ico/icon_reader.h"
#include "tools/tool_state.h"

namespace pict {

inline constexpr int32_t kToolButtonSize = 25;
inline constexpr int32_t kOptionCellWidth = 48;
inline constexpr int32_t kPasteModeCellHeight = 35;
inline constexpr int32_t kLineWidthCellHeight = 18;
inline constexpr int32_t kFillStyleCellHeight = 22;
inline constexpr int32_t kBrushCellSize = 16;
inline constexpr int32_t kSprayCellSize = 48;
inline constexpr int32_t kEraserCellHeight = 18;

// The 16 x 16 icon over the button face, pushed one pixel down and right when `current`, in a
// two-pixel raised or (when `current`) sunken frame.
Bitmap32 PaintToolButton(const IconPicture& icon, bool current, const PanelColors& colors);

// The 35 x 23 picture of the paste mode.
Bitmap32 PaintPasteModeCell(const IconPicture& image, bool selected, const PanelColors& colors);
// `width` rows of ink (1 to 5) across the middle of the cell.
Bitmap32 PaintLineWidthCell(uint32_t width, bool selected, const PanelColors& colors);
// A box: outlined (FillStyle::None), solid (Same), outlined around a grey inside (Other).
Bitmap32 PaintFillStyleCell(FillStyle style, bool selected, const PanelColors& colors);
// Brush cell 0 to 12: the square of sizes 1 to 9, then the backslash and the slash of sizes
// 3 to 9, centred on (8, 8).
Bitmap32 PaintBrushCell(uint32_t cell, bool selected, const PanelColors& colors);

// The eraser's square of side `size` (4, 6, 8 or 10) outlined in the middle of the cell.
Bitmap32 PaintEraserCell(uint32_t size, bool selected, const PanelColors& colors);

// The sample cloud of a spray cell: the running words that make one sample differ from the
// next.
struct SpraySampleSource {
  uint32_t state = 0x2545F491u;
  uint32_t next();
};
// A sample of the spray of size `spraySize` (0, 4 or 8) around the cell's centre, drawn with the
// spray's own dot generator: the smaller the cloud, the fewer dots.
Bitmap32 PaintSprayCell(uint32_t spraySize, bool selected, const PanelColors& colors,
                        SpraySampleSource& source);

}  // namespace pict
