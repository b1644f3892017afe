// The main frame's share of the floating selection: its commands, the mouse on its frame, the
// paste mode and the text box's text.

#include "app/main_frame.h"

#include "imageops/resize/resize_operand.h"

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
      selectionCommands_.paste([this] { selectRectangleTool(); });
      return true;
    case CommandId::PasteFrom:
      selectionCommands_.pasteFrom([this] { selectRectangleTool(); });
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

ViewRect MainFrame::shownSelection(const CanvasGeometry& geometry) const {
  const FloatingSelection& s = document_.selection();
  return geometry.imageBlockToView({s.x, s.y}, s.width(), s.height());
}

SelectionPart MainFrame::selectionPartAt(ViewPoint at, const CanvasGeometry& geometry) const {
  if (!document_.hasSelection() || !geometry.inClient(at)) return SelectionPart::Outside;
  return SelectionPartAt(shownSelection(geometry), geometry.clientArea(), at);
}

void MainFrame::showSelectionCursor(const ViewMouseEvent& e, const CanvasGeometry& geometry) {
  // A drag keeps the cursor it began with.
  if (e.action != MouseAction::Move || e.buttonsHeld != 0 || toolEnv_.captured()) return;
  SelectionPart part = selectionPartAt({e.x, e.y}, geometry);
  // A text box's body belongs to the edit over it, which shows its own cursor.
  if (part == SelectionPart::Body && document_.selection().textBox) part = SelectionPart::Outside;
  if (part == SelectionPart::Outside) {
    if (!selectionCursor_) return;
    selectionCursor_.reset();
    platform_.setCanvasCursor(CursorOf(state_.toolState.tool));
    return;
  }
  const CanvasCursor cursor = CursorOver(part);
  if (selectionCursor_ == cursor) return;
  selectionCursor_ = cursor;
  platform_.setCanvasCursor(cursor);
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
      if (e.action == MouseAction::Move && s.resizing()) {
        document_.resizeSelectionTo(canvas.x, canvas.y, (e.modifiers & kShiftDown) != 0);
      } else if (e.action == MouseAction::Move) {
        document_.dragSelectionTo(canvas.x, canvas.y);
      } else if (e.action == MouseAction::Release && e.button == MouseButton::Left) {
        if (s.resizing()) {
          completeSelectionResize();
        } else {
          document_.endSelectionDrag();
          document_.refreshDisplay();
        }
      } else if (press && e.button == MouseButton::Right) {
        // Finishing during a drag never pastes back.
        selectionCommands_.finish(false);
      }
    });
    return true;
  }
  if (!press) return false;
  const SelectionPart part = selectionPartAt(at, geometry);
  if (part == SelectionPart::Outside) {
    // A press elsewhere on the canvas ends the selection before the tool acts; but the
    // free-form tool does nothing with the right button unless it is tracing, so there a
    // right press leaves the selection floating.
    const bool inertPress =
        e.button == MouseButton::Right && state_.toolState.tool == ToolId::SelectFreeForm;
    if (overCanvas && !inertPress) runGuarded([&] { selectionCommands_.finish(true); });
    return false;
  }
  runGuarded([&] {
    if (e.button == MouseButton::Right) {
      selectionCommands_.finish(true);
    } else if (e.button == MouseButton::Left && IsHandle(part)) {
      document_.beginSelectionResize(part, canvas.x, canvas.y);
    } else if (e.button == MouseButton::Left && s.textBox) {
      // The edit over the box takes the keys; a double click picks its font.
      if (e.action == MouseAction::DoubleClick) chooseTextFont();
    } else if (e.button == MouseButton::Left) {
      document_.beginSelectionDrag(canvas.x, canvas.y);
    }
  });
  return true;
}

void MainFrame::completeSelectionResize() {
  const FloatingSelection& s = document_.selection();
  const int32_t width = s.width(), height = s.height();
  Operand source = document_.selectionResizeOperand();
  if (source.width() == width && source.height() == height) {
    document_.endSelectionResize(false);  // back where it began: nothing to resample
    return;
  }
  Status resampled = Status::Ok();
  try {
    resampled = ResizeOperandTo(source, width, height);
  } catch (...) {
    if (!source.replaced.empty()) *source.pixels = std::move(source.replaced);
    document_.endSelectionResize(false);
    throw;
  }
  document_.endSelectionResize(resampled.ok());
  if (!resampled.ok()) ShowError(platform_, resampled.error());
}

bool MainFrame::nudgeSelection(int32_t dx, int32_t dy) {
  if (destroyed_ || !document_.hasSelection() || document_.selection().dragging) return false;
  runGuarded([&] { document_.nudgeSelection(dx, dy); });
  return true;
}

void MainFrame::growTextBox(int32_t height) {
  if (destroyed_ || !document_.hasSelection() || document_.selection().dragging) return;
  runGuarded([&] { document_.growTextBox(height); });
}

}  // namespace pict
