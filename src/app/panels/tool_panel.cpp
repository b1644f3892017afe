/*
 * Lays out and paints the tool buttons and the option cells below them, and answers presses on
 * both. Hit testing, tooltips and painting take their rectangles from the same three functions, so
 * what is drawn is what can be pressed. A press goes from onMouse through controlAt to
 * pressToolButton or pressOptionCell, which write the shared ToolState and invalidate the panel
 * window. Painting then reads that state back to show the current choice. Which option panels are
 * visible changes only when a tool is accepted.
 */
#include "app/panels/tool_panel.h"

#include <optional>
#include <span>

#include "app/panels/panel_drawing.h"
#include "app/panels/tool_names.h"
#include "core/translation.h"

namespace pict {
namespace {

// Inside the border, the buttons in two columns of 25 pixels from (4, 4).
constexpr int32_t kButtonOrigin = 4;
// The option panels sit below the last row of buttons; the fill-style panel below the
// line-width panel.
constexpr int32_t kOptionLeft = 4;
// Sixteen buttons in two columns make eight rows, and at 25 pixels each the last row ends at 4 + 8
// * 25 = 204, four pixels above this.
constexpr int32_t kOptionTop = 208;
// The line-width panel is 92 pixels high and ends at 208 + 92 = 300, which leaves the same gap of
// four.
constexpr int32_t kFillStyleTop = 304;
constexpr int32_t kOptionPanelWidth = 50;

// For every panel but the brush's, an id is the very value stored in ToolState, so ids need not
// start at 0 or be consecutive. OptionCellRect turns them into positions and has to change along
// with these lists.
constexpr uint32_t kPasteModeIds[] = {0, 1};
constexpr uint32_t kLineWidthIds[] = {1, 2, 3, 4, 5};
constexpr uint32_t kFillStyleIds[] = {0, 1, 2};
constexpr uint32_t kBrushIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr uint32_t kSprayIds[] = {0, 4, 8};
constexpr uint32_t kEraserIds[] = {4, 6, 8, 10};

// A panel has to be listed here to be painted or found by controlAt.
constexpr OptionPanel kAllPanels[] = {OptionPanel::PasteMode, OptionPanel::LineWidth,
                                      OptionPanel::FillStyle, OptionPanel::Brush,
                                      OptionPanel::Spray,     OptionPanel::Eraser};

}  // namespace

// Cells 0 to 4 give squares of 1, 3, 5, 7 and 9; cells 5 to 8 and 9 to 12 give the slanted shapes
// in 3, 5, 7 and 9. Cell 6, for example, is a Backslash of 2 * 6 - 7 = 5, and cell 12 a Slash of 2
// * 12 - 15 = 9.
void SetBrushFromCell(ToolState& s, uint32_t n) {
  s.brushChoice = n;
  if (n <= 4) {
    s.brushShape = BrushShape::Square;
    s.brushSize = 2 * n + 1;
  } else if (n <= 8) {
    s.brushShape = BrushShape::Backslash;
    s.brushSize = 2 * n - 7;
  } else {
    s.brushShape = BrushShape::Slash;
    s.brushSize = 2 * n - 15;
  }
}

// The ToolId's number is the button's place, counted row by row: 5 lies in column 5 % 2 = 1 and
// row 5 / 2 = 2. Renumbering the enumeration moves the buttons.
PixelRect ToolButtonRect(ToolId tool) {
  const int32_t n = static_cast<int32_t>(tool);
  return SizedRect(kPanelBorder + kButtonOrigin + kToolButtonSize * (n % 2),
                   kPanelBorder + kButtonOrigin + kToolButtonSize * (n / 2), kToolButtonSize,
                   kToolButtonSize);
}

// All panels but FillStyle share one top left corner and so cover each other; showPanelsOf never
// makes two of those visible together.
PixelRect OptionPanelRect(OptionPanel panel) {
  const int32_t x = kPanelBorder + kOptionLeft, y = kPanelBorder + kOptionTop;
  switch (panel) {
    case OptionPanel::PasteMode:
      return SizedRect(x, y, kOptionPanelWidth, 72);
    case OptionPanel::LineWidth:
      return SizedRect(x, y, kOptionPanelWidth, 92);
    case OptionPanel::FillStyle:
      return SizedRect(x, kPanelBorder + kFillStyleTop, kOptionPanelWidth, 68);
    case OptionPanel::Brush:
      return SizedRect(x, y, kOptionPanelWidth, 82);
    case OptionPanel::Spray:
      return SizedRect(x, y, kOptionPanelWidth, 146);
    case OptionPanel::Eraser:
      return SizedRect(x, y, kOptionPanelWidth, 74);
  }
  return {};
}

PixelRect OptionCellRect(OptionPanel panel, uint32_t id) {
  const PixelRect p = OptionPanelRect(panel);
  const int32_t x = p.left + kPanelBorder, y = p.top + kPanelBorder, n = static_cast<int32_t>(id);
  switch (panel) {
    case OptionPanel::PasteMode:
      return SizedRect(x, y + kPasteModeCellHeight * n, kOptionCellWidth, kPasteModeCellHeight);
    case OptionPanel::LineWidth:
      // Line widths start at 1, so width 1 takes row 0.
      return SizedRect(x, y + kLineWidthCellHeight * (n - 1), kOptionCellWidth,
                       kLineWidthCellHeight);
    case OptionPanel::FillStyle:
      return SizedRect(x, y + kFillStyleCellHeight * n, kOptionCellWidth, kFillStyleCellHeight);
    case OptionPanel::Brush:
      // Three cells to a row: cell 5 is in column 2 of row 1, and cell 12 stands alone in row 4.
      return SizedRect(x + kBrushCellSize * (n % 3), y + kBrushCellSize * (n / 3), kBrushCellSize,
                       kBrushCellSize);
    case OptionPanel::Spray:
      // The ids 0, 4 and 8 are themselves spaced by four, so the cells start at 0, 48 and 96.
      return SizedRect(x, y + 12 * n, kSprayCellSize, kSprayCellSize);
    case OptionPanel::Eraser:
      // Ids 4, 6, 8 and 10 become rows 0 to 3, as in 10 / 2 - 2 = 3.
      return SizedRect(x, y + kEraserCellHeight * (n / 2 - 2), kOptionCellWidth, kEraserCellHeight);
  }
  return {};
}

// The span points into the constant arrays above, so it stays valid for the whole run.
std::span<const uint32_t> OptionCellIds(OptionPanel panel) {
  switch (panel) {
    case OptionPanel::PasteMode:
      return kPasteModeIds;
    case OptionPanel::LineWidth:
      return kLineWidthIds;
    case OptionPanel::FillStyle:
      return kFillStyleIds;
    case OptionPanel::Brush:
      return kBrushIds;
    case OptionPanel::Spray:
      return kSprayIds;
    case OptionPanel::Eraser:
      return kEraserIds;
  }
  return {};
}

// The four objects are held by reference and must outlive the panel. No option panel is visible
// until pressToolButton has accepted a tool.
ToolPanel::ToolPanel(ToolState& state, const Artwork& artwork, Platform& platform,
                     ToolPanelHost& host)
    : state_(state), artwork_(artwork), platform_(platform), host_(host) {}

void ToolPanel::onMouse(MouseAction action, int32_t x, int32_t y, MouseButton button) {
  // A double click's second press is not a press of these controls.
  if (action != MouseAction::Press || button != MouseButton::Left) return;
  const std::optional<PanelControl> control = controlAt(x, y);
  if (!control) return;
  if (control->kind == PanelControl::Kind::ToolButton)
    pressToolButton(static_cast<ToolId>(control->id));
  else
    pressOptionCell(control->panel, control->id);
}

// The floating selection is dropped before the zoom check, so even a refused press on the text
// tool drops it. A refusal leaves the current tool and its option panels as they were.
void ToolPanel::pressToolButton(ToolId tool) {
  host_.dropFloatingSelection();
  // The text box is edited at the picture's own size only.
  if (tool == ToolId::Text && host_.zoomShift() != 0) {
    platform_.beep();
    platform_.showStatusNote(Tr("StatusBar", kTextToolZoomNote.data()));
    return;
  }
  // The state and the visible panels are brought up to date before the host is told, so a host
  // that looks at either from onToolChanged finds the new tool.
  state_.tool = tool;
  showPanelsOf(tool);
  platform_.invalidate(WindowPart::ToolPanel);
  host_.onToolChanged();
}

void ToolPanel::showPanelsOf(ToolId tool) {
  visible_.fill(false);
  auto show = [this](OptionPanel p) { visible_[static_cast<size_t>(p)] = true; };
  switch (tool) {
    case ToolId::SelectRect:
    case ToolId::SelectFreeForm:
    case ToolId::Text:
      show(OptionPanel::PasteMode);
      break;
    case ToolId::Line:
    case ToolId::Curve:
      show(OptionPanel::LineWidth);
      break;
    case ToolId::Ellipse:
    case ToolId::Rectangle:
    case ToolId::Polygon:
    case ToolId::RoundedRectangle:
      show(OptionPanel::LineWidth);
      show(OptionPanel::FillStyle);
      break;
    case ToolId::Brush:
      show(OptionPanel::Brush);
      break;
    case ToolId::Spray:
      show(OptionPanel::Spray);
      break;
    case ToolId::Eraser:
      show(OptionPanel::Eraser);
      break;
    // These tools have no options; the fill above has already hidden the previous tool's panels.
    case ToolId::Picker:
    case ToolId::Fill:
    case ToolId::HotSpot:
    case ToolId::RedEye:
      break;
  }
}

void ToolPanel::pressOptionCell(OptionPanel panel, uint32_t id) {
  switch (panel) {
    case OptionPanel::PasteMode:
      state_.pasteMode = static_cast<PasteMode>(id);
      // The paste mode is the one option the host hears about, because a floating selection
      // already on screen has to change its look.
      host_.onPasteModeChanged();
      break;
    case OptionPanel::LineWidth:
      state_.lineWidth = id;
      break;
    case OptionPanel::FillStyle:
      state_.fillStyle = static_cast<FillStyle>(id);
      break;
    case OptionPanel::Brush:
      SetBrushFromCell(state_, id);
      break;
    case OptionPanel::Spray:
      state_.spraySize = id;
      break;
    case OptionPanel::Eraser:
      state_.eraserSize = id;
      break;
  }
  platform_.invalidate(WindowPart::ToolPanel);
}

std::optional<PanelControl> ToolPanel::controlAt(int32_t x, int32_t y) const {
  for (int n = 0; n < kToolCount; ++n)
    if (ToolButtonRect(static_cast<ToolId>(n)).contains(x, y))
      return PanelControl{PanelControl::Kind::ToolButton, {}, static_cast<uint32_t>(n)};
  for (OptionPanel panel : kAllPanels) {
    // Hidden panels must be skipped: their cells lie at the same place as those of the visible one
    // and would answer in its stead.
    if (!panelVisible(panel)) continue;
    for (uint32_t id : OptionCellIds(panel))
      if (OptionCellRect(panel, id).contains(x, y))
        return PanelControl{PanelControl::Kind::OptionCell, panel, id};
  }
  // Borders and the gaps between controls belong to nothing.
  return std::nullopt;
}

std::string ToolPanel::tooltipAt(int32_t x, int32_t y) const {
  const std::optional<PanelControl> control = controlAt(x, y);
  if (!control) return {};
  if (control->kind == PanelControl::Kind::ToolButton)
    return std::string(ToolName(static_cast<ToolId>(control->id)));
  return OptionCellTip(control->panel, control->id);
}

bool ToolPanel::cellSelected(OptionPanel panel, uint32_t id) const {
  switch (panel) {
    case OptionPanel::PasteMode:
      return static_cast<uint32_t>(state_.pasteMode) == id;
    case OptionPanel::LineWidth:
      return state_.lineWidth == id;
    case OptionPanel::FillStyle:
      return static_cast<uint32_t>(state_.fillStyle) == id;
    case OptionPanel::Brush:
      // The brush is matched by its cell number, which SetBrushFromCell stores beside the shape
      // and size.
      return state_.brushChoice == id;
    case OptionPanel::Spray:
      return state_.spraySize == id;
    case OptionPanel::Eraser:
      return state_.eraserSize == id;
  }
  return false;
}

Bitmap32 ToolPanel::paintToolButton(ToolId tool) const {
  const PanelColors colors = ReadPanelColors(platform_);
  return PaintToolButton(artwork_.toolIcon(tool, IsDarkPalette(colors)), tool == state_.tool,
                         colors);
}

// Not const, unlike paintToolButton, because painting a spray cell hands on the panel's own sample
// source.
Bitmap32 ToolPanel::paintOptionCell(OptionPanel panel, uint32_t id) {
  const PanelColors colors = ReadPanelColors(platform_);
  const bool selected = cellSelected(panel, id);
  switch (panel) {
    case OptionPanel::PasteMode:
      return PaintPasteModeCell(artwork_.pasteImage(id, IsDarkPalette(colors)), selected, colors);
    case OptionPanel::LineWidth:
      return PaintLineWidthCell(id, selected, colors);
    case OptionPanel::FillStyle:
      return PaintFillStyleCell(static_cast<FillStyle>(id), selected, colors);
    case OptionPanel::Brush:
      return PaintBrushCell(id, selected, colors);
    case OptionPanel::Spray:
      return PaintSprayCell(id, selected, colors, spraySamples_);
    case OptionPanel::Eraser:
      return PaintEraserCell(id, selected, colors);
  }
  return {};
}

Bitmap32 ToolPanel::paint(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return {};
  const PanelColors colors = ReadPanelColors(platform_);
  // Painted from back to front: the face colour and outer edge first, then the buttons, then each
  // visible panel's edge with its cells on top.
  Bitmap32 out(width, height, colors.face);
  DrawStaticEdge(out, {0, 0, width, height}, colors);
  for (int n = 0; n < kToolCount; ++n) {
    const PixelRect r = ToolButtonRect(static_cast<ToolId>(n));
    Blit(out, paintToolButton(static_cast<ToolId>(n)), r.left, r.top);
  }
  for (OptionPanel panel : kAllPanels) {
    if (!panelVisible(panel)) continue;
    DrawStaticEdge(out, OptionPanelRect(panel), colors);
    for (uint32_t id : OptionCellIds(panel)) {
      const PixelRect r = OptionCellRect(panel, id);
      Blit(out, paintOptionCell(panel, id), r.left, r.top);
    }
  }
  return out;
}

}  // namespace pict
