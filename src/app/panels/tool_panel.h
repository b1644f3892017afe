#pragma once
// The tool panel at the left of the frame: sixteen tool buttons and, below them, the option
// panels of the current tool. A left press on a button or a cell writes one field of ToolState;
// the panel paints itself from ToolState and the artwork. Coordinates are the panel window's,
// its one-pixel border included.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/panels/artwork.h"
#include "app/panels/panel_cells.h"
#include "app/view_mouse_event.h"
#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/translation.h"
#include "platform/platform.h"
#include "tools/tool_state.h"

namespace pict {

enum class OptionPanel : uint8_t { PasteMode, LineWidth, FillStyle, Brush, Spray, Eraser };
inline constexpr size_t kOptionPanelCount = 6;

// What the panel needs from the frame around it.
class ToolPanelHost {
 public:
  virtual ~ToolPanelHost() = default;
  virtual int32_t zoomShift() const = 0;
  // Pasting the floating selection back comes first, whichever tool is pressed.
  virtual void dropFloatingSelection() = 0;
  // ToolState.tool has changed.
  virtual void onToolChanged() = 0;
  // ToolState.pasteMode has changed: a floating selection shows itself in the new mode.
  virtual void onPasteModeChanged() = 0;
};

// A control under the pointer: a tool button (its ToolId) or an option cell (its id: the value
// it sets; for brush cells the brush choice).
struct PanelControl {
  enum class Kind : uint8_t { ToolButton, OptionCell };
  Kind kind = Kind::ToolButton;
  OptionPanel panel = OptionPanel::PasteMode;  // option cells only
  uint32_t id = 0;
  bool operator==(const PanelControl&) const = default;
};

// Where each window lies, in panel coordinates.
PixelRect ToolButtonRect(ToolId tool);
PixelRect OptionPanelRect(OptionPanel panel);
PixelRect OptionCellRect(OptionPanel panel, uint32_t id);
// The ids of a panel's cells, in order.
std::span<const uint32_t> OptionCellIds(OptionPanel panel);

// The brush shape and size of brush cell n (its number is the brush choice).
void SetBrushFromCell(ToolState& s, uint32_t n);

// The status-bar note of the text tool refused away from 100 %.
inline constexpr std::string_view kTextToolZoomNote =
    PICT_TR_NOOP("StatusBar", "The text tool works at 100 % only");

class ToolPanel {
 public:
  ToolPanel(ToolState& state, const Artwork& artwork, Platform& platform, ToolPanelHost& host);

  // Mouse input on the panel: only a left press does anything.
  void onMouse(MouseAction action, int32_t x, int32_t y, MouseButton button);
  void pressToolButton(ToolId tool);
  void pressOptionCell(OptionPanel panel, uint32_t id);

  bool panelVisible(OptionPanel panel) const { return visible_[static_cast<size_t>(panel)]; }
  // The control under (x, y), among the buttons and the cells of the visible panels.
  std::optional<PanelControl> controlAt(int32_t x, int32_t y) const;
  // The tooltip of the control under (x, y): a tool's name or what a cell sets; empty
  // elsewhere.
  std::string tooltipAt(int32_t x, int32_t y) const;

  // The whole panel, `width` x `height` (its window size). Spray samples differ from one
  // painting to the next.
  Bitmap32 paint(int32_t width, int32_t height);
  Bitmap32 paintToolButton(ToolId tool) const;
  Bitmap32 paintOptionCell(OptionPanel panel, uint32_t id);

 private:
  bool cellSelected(OptionPanel panel, uint32_t id) const;
  void showPanelsOf(ToolId tool);

  ToolState& state_;
  const Artwork& artwork_;
  Platform& platform_;
  ToolPanelHost& host_;
  std::array<bool, kOptionPanelCount> visible_{};
  SpraySampleSource spraySamples_;
};

}  // namespace pict
