// The main frame's share of the floating selection: its commands, the mouse on its frame, the
// paste mode and the text box's text.

#include "app/main_frame.h"

namespace pict {

SelectionLook MainFrame::selectionLook() const {
  return {state_.toolState.pasteMode == PasteMode::Transparent,
          PixelFromColorRef(state_.paletteColors[kPaletteBackground])};
}

void MainFrame::dropFloatingSelection() {
  runGuarded([&] { selectionCommands_.finish(true); });
}

void MainFrame::setSelectionText(std::string text) {
  if (!longWork_.busy()) document_.setSelectionText(std::move(text));
}

void MainFrame::chooseTextFont() {
  if (!longWork_.busy() && platform_.chooseFont(state_.textFont))
    platform_.invalidate(WindowPart::View);
}

void MainFrame::onPasteModeChanged() {
  runGuarded([&] { document_.recomposeSelection(); });
}

void MainFrame::selectRectangleTool() {
  // As a press on its button: the panel shows the paste-mode cells and the canvas takes the tool.
  toolPanel_.pressToolButton(ToolId::SelectRect);
}

bool MainFrame::runSelectionCommand(CommandId id) {
  switch (id) {
    case CommandId::SelectAll:
      selectionCommands_.selectAll(state_.toolState.tool == ToolId::Text);
      return true;
    case CommandId::Copy:
      selectionCommands_.copy();
      return true;
    case CommandId::Cut:
      selectionCommands_.cut();
      return true;
    case CommandId::clearSelection:
      selectionCommands_.clear();
      return true;
    case CommandId::Paste:
      selectRectangleTool();
      selectionCommands_.paste();
      return true;
    case CommandId::PasteFrom:
      selectRectangleTool();
      selectionCommands_.pasteFrom();
      return true;
    case CommandId::CopyTo:
      copyToSelection_ = true;
      selectionCommands_.copyTo();
      return true;
    case CommandId::Crop:
      selectionCommands_.crop();
      return true;
    case CommandId::Attributes:
      selectionCommands_.attributes();
      return true;
    case CommandId::ClearImage:
      selectionCommands_.clearImage();
      return true;
    default:
      return false;
  }
}

bool MainFrame::routeToSelection(const ViewMouseEvent& e, const CanvasGeometry& geometry,
                                 bool overCanvas) {
  if (!document_.hasSelection()) return false;
  const FloatingSelection& s = document_.selection();
  const ViewPoint at{e.x, e.y};
  const CanvasPoint canvas = geometry.toCanvas(at);
  const bool press = e.action == MouseAction::Press || e.action == MouseAction::DoubleClick;
  if (s.dragging) {
    runGuarded([&] {
      if (e.action == MouseAction::Move) {
        document_.dragSelectionTo(canvas.x, canvas.y);
      } else if (e.action == MouseAction::Release && e.button == MouseButton::Left) {
        document_.endSelectionDrag();
        document_.refreshDisplay();
      } else if (press && e.button == MouseButton::Right) {
        // Finishing during a drag never pastes back.
        selectionCommands_.finish(false);
      }
    });
    return true;
  }
  if (!press) return false;
  // The frame: the zoomed selection and its one-pixel dashed border, inside the view.
  const ViewRect frame = geometry.imageBlockToView({s.x, s.y}, s.width(), s.height()).grownBy(1);
  const bool onFrame = geometry.inClient(at) && frame.contains(at);
  if (!onFrame) {
    // A press elsewhere on the canvas ends the selection before the tool acts.
    if (overCanvas) runGuarded([&] { selectionCommands_.finish(true); });
    return false;
  }
  runGuarded([&] {
    if (e.button == MouseButton::Right) {
      selectionCommands_.finish(true);
    } else if (e.button == MouseButton::Left && s.textBox) {
      // The edit over the box takes the keys; a double click picks its font.
      if (e.action == MouseAction::DoubleClick) chooseTextFont();
    } else if (e.button == MouseButton::Left) {
      document_.beginSelectionDrag(canvas.x, canvas.y);
    }
  });
  return true;
}

}  // namespace pict
