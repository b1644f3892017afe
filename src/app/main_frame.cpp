/*
 * Connects the front end's events to the document, view, tools and commands. Events arrive through
 * the public methods, which drop them once the window is destroyed or, for edits, while long work
 * runs. Work that must wait its turn, or that is announced by another thread, goes through post
 * into a locked queue, and pumpMessages delivers it in order. Memory and thread failures are
 * caught around each handler and shown as a message. Closing settles long work first, then asks
 * about unsaved changes, and stops the workers before the document goes.
 */
#include "app/main_frame.h"

#include <iterator>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "app/composer_commands.h"
#include "app/window_title.h"
#include "core/translation.h"
#include "core/zoom_shift.h"
#include "document/autoscroll.h"

namespace pict {
namespace {

// Searches depth first and returns the first match. The pointer refers into the menu tree itself,
// so it lasts only as long as the vectors holding the entry are not changed.
MenuEntry* FindIn(std::vector<MenuEntry>& entries, CommandId id) {
  for (MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Kind::Command && e.id == id) return &e;
    if (e.kind == MenuEntry::Kind::Popup)
      if (MenuEntry* found = FindIn(e.children, id)) return found;
  }
  return nullptr;
}

// Returns the innermost popup that holds the command. A command at the top level, outside a popup,
// gives nullopt just as an unknown one does.
std::optional<PopupId> PopupOfCommand(const std::vector<MenuEntry>& entries, CommandId id,
                                      std::optional<PopupId> within = std::nullopt) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Kind::Command && e.id == id) return within;
    if (e.kind == MenuEntry::Kind::Popup)
      if (auto found = PopupOfCommand(e.children, id, e.popup)) return found;
  }
  return std::nullopt;
}

// A file dropped or chosen in Open Recent arrives outside the greyed menus; while long work
// runs it is not opened, and the user hears why rather than nothing at all.
bool RefusedWhileLongWorkRuns(const BackgroundWork& work, Platform& platform) {
  if (!work.busy()) return false;
  platform.beep();
  platform.showStatusNote(
      Tr("StatusBar", "Another picture can be opened once the work under way has ended"));
  // The caller drops the request on true; nothing is kept to be opened later.
  return true;
}

}  // namespace

// Several parts keep a reference to this frame or a callback that captures it, so the frame must
// stay at one address for as long as they live.
MainFrame::MainFrame(Platform& platform, const ScreenMetrics& metrics)
    : platform_(platform),
      state_(metrics),
      document_(*this),
      view_(document_, *this),
      imageCommands_(platform, state_, document_),
      fileCommands_(platform, state_, document_, view_, menuState_, *this),
      selectionCommands_(platform, *this, state_, document_, view_, fileCommands_),
      menu_(BuiltMenuLayout()),
      toolEnv_(document_, state_.toolState, state_.paletteColors, *this, platform),
      artwork_(BuiltInArtwork()),
      toolPanel_(state_.toolState, artwork_, platform, *this),
      paletteBar_(state_.paletteColors, state_.colorDialog, platform),
      longWork_([this] {
        // Only posts, so that the end of the work is handled by endLongWork from the message pump
        // and not inside this callback.
        post({MessageKind::LongWorkEnded, 0, {}});
      }),
      canvas_(toolEnv_) {
  // The tool's work takes the same route: the message comes back through deliver to
  // canvas_.runPostedWork.
  toolEnv_.setWorkPoster([this] { post({MessageKind::ToolWork, 0, {}}); });
  canvas_.setTool(state_.toolState.tool);
}

// Only notes the name. The file is opened by the next layoutChildren, when the view has been given
// its size.
void MainFrame::setPendingFile(std::string name) {
  state_.dialogFileName = std::move(name);
  state_.pendingOpen = true;
}

void MainFrame::start() {
  // The first paste mode and tool are chosen by their own press handling.
  post({MessageKind::PressPasteModeCell, static_cast<int>(PasteMode::Opaque), {}});
  // The tool id travels in the message's part field and is cast back in deliver.
  post({MessageKind::PressToolButton, static_cast<int>(ToolId::SelectRect), {}});
  document_.refreshDisplay();
  // Comes after the two presses, so a pending file is opened with the paste mode and tool already
  // chosen.
  post({MessageKind::FrameRefresh, 0, {}});
  // The parts are set before the text that goes into one of them.
  post({MessageKind::StatusSetParts, 0, {}});
  post({MessageKind::StatusSetText, 3, "0,0"});
  showTitle();
}

// Runs each time the queue empties, so the last title is remembered and the platform is called
// only when the text differs.
void MainFrame::showTitle() {
  std::string title = WindowTitle(document_.fileName(), fileCommands_.modified());
  if (title == title_) return;
  title_ = std::move(title);
  platform_.setWindowTitle(title_);
}

// Takes the queue's lock, so other threads may call it. The message is queued before the wake-up,
// which therefore finds it, and the lock is released first so that the woken loop need not wait
// for it.
void MainFrame::post(PostedMessage message) {
  {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(message));
  }
  platform_.wakeEventLoop();
}

// Delivers until the queue is empty, including messages that handlers post meanwhile. destroyed_
// is tested before each message because a handler may close the window.
void MainFrame::pumpMessages() {
  while (!destroyed_) {
    std::unique_lock lock(queueMutex_);
    if (queue_.empty()) {
      lock.unlock();
      // Every event the front end hands on ends in a pump, so the title follows each edit,
      // undo, open and save here, and the status bar and menus follow long work.
      showTitle();
      showLongWorkState();
      return;
    }
    // The message is moved out before pop_front destroys its slot, so it stays valid while the
    // handler runs unlocked.
    PostedMessage m = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();  // a handler may post
    // Guarded one by one: a message that fails for lack of memory does not hold up those behind
    // it.
    guarded([&] { deliver(m); });
  }
}

// Handles bad_alloc and system_error only; other exceptions pass through to the caller. Nothing is
// rolled back here, so a routine that needs that must do it before the exception leaves it, as
// runImageCommand does.
template <typename Routine>
void MainFrame::guarded(Routine&& routine) {
  try {
    routine();
  } catch (const std::bad_alloc&) {
    ShowOutOfMemory(platform_);
  } catch (const std::system_error& e) {
    // Mostly a thread that could not be started: out of the same resources as memory.
    ShowError(platform_, {ErrorCode::TooLarge, TextOfSystemError(e)});
  }
}

// The gate for front end events: after destroy has run they do nothing, because the document is
// closed by then.
template <typename Routine>
void MainFrame::whileOpen(Routine&& routine) {
  if (!destroyed_) guarded(routine);
}

void MainFrame::runGuarded(const std::function<void()>& routine) {
  guarded(routine);
}

// The meaning of m.part depends on the kind: a status bar part, a paste mode cell or a tool id.
void MainFrame::deliver(const PostedMessage& m) {
  switch (m.kind) {
    case MessageKind::FrameRefresh:
      layoutChildren();
      break;
    case MessageKind::ViewRefresh:
      // Has the view process the refresh and then redraws, whereas ShowZoomedView below only
      // redraws.
      view_.onRefreshViewMessage();
      platform_.invalidate(WindowPart::View);
      break;
    case MessageKind::ShowZoomedView:
      platform_.invalidate(WindowPart::View);
      break;
    case MessageKind::StatusSetParts:
      status_.setParts(state_.statusPartEdges);
      platform_.invalidate(WindowPart::StatusBar);
      break;
    case MessageKind::StatusSetText:
      sendStatusText(m.part, m.text);
      break;
    case MessageKind::PressPasteModeCell:
      toolPanel_.pressOptionCell(OptionPanel::PasteMode, static_cast<uint32_t>(m.part));
      break;
    case MessageKind::PressToolButton:
      toolPanel_.pressToolButton(static_cast<ToolId>(m.part));
      break;
    case MessageKind::ToolWork:
      canvas_.runPostedWork();
      break;
    case MessageKind::LongWorkEnded:
      endLongWork();
      break;
  }
}

void MainFrame::onFrameResized(int32_t clientWidth, int32_t clientHeight, int32_t statusHeight) {
  if (clientWidth == clientWidth_ && clientHeight == clientHeight_ && statusHeight == statusHeight_)
    return;  // moved, not resized: the children stay as they are
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
  statusHeight_ = statusHeight;
  guarded([&] { layoutChildren(); });
}

void MainFrame::layoutChildren() {
  // Copied before layout_ is overwritten, to tell below whether the view's size has changed.
  const ChildRect oldView = layout_.view;
  // With a client area of 800 by 600 and a status bar of 20, the view starts at x 60 and is 740
  // wide and 530 high (600 - 20 - 50).
  layout_ = ComputeFrameLayout(clientWidth_, clientHeight_, statusHeight_);
  platform_.invalidate(WindowPart::Frame);
  // A layout that leaves the view's size alone, such as a repeated FrameRefresh, does not disturb
  // the view.
  if (layout_.view.width != oldView.width || layout_.view.height != oldView.height) {
    view_.setWindowSize(layout_.view.width - 2 * kViewBorder, layout_.view.height - 2 * kViewBorder,
                        state_.metrics.scrollBarThickness);
    view_.onSizeChanged();
    platform_.invalidate(WindowPart::View);
  }
  if (state_.pendingOpen) {
    // Cleared before the file is opened, so that a further layout, even after a failed opening,
    // does not open it again.
    state_.pendingOpen = false;
    fileCommands_.openImageByName(state_.dialogFileName);
  }
}

void MainFrame::onScroll(ScrollBarKind bar, ScrollCode code, int32_t thumbPosition) {
  guarded([&] { view_.onScrollRequest(bar, code, thumbPosition); });
  platform_.invalidate(WindowPart::View);
}

// Mouse input is dropped while long work runs, since an edit made now would clash with the result
// that is installed later.
void MainFrame::onCanvasMouse(const ViewMouseEvent& e) {
  if (canvas_.hasTool() && !longWork_.busy()) whileOpen([&] { routeCanvasMouse(e); });
}

// The selection has first claim on the event; what it declines goes to the tool if it lies over
// the canvas or the tool has captured the pointer.
void MainFrame::routeCanvasMouse(const ViewMouseEvent& e) {
  const CanvasGeometry geometry = view_.geometry();
  const ViewPoint at{e.x, e.y};
  const bool overCanvas = geometry.overCanvas(at);
  showSelectionCursor(e, geometry);
  if (routeToSelection(e, geometry, overCanvas)) return;
  // A captured drag goes on outside the image, so the tool still gets its moves and the release
  // that ends it.
  if (!overCanvas && !toolEnv_.captured()) {
    // Over the host around the image: no pointer position to report.
    if (e.action == MouseAction::Move) sendStatusText(1, "");
    return;
  }
  CanvasEvent c;
  switch (e.action) {
    case MouseAction::Press:
    // A double click counts as a press, so the second of two quick clicks is not lost to the tool.
    case MouseAction::DoubleClick:
      c.action = CanvasAction::Press;
      break;
    case MouseAction::Move:
      c.action = CanvasAction::Move;
      break;
    case MouseAction::Release:
      c.action = CanvasAction::Release;
      break;
  }
  c.at = geometry.toCanvas(at);
  c.button = e.button;
  c.buttonsHeld = e.buttonsHeld;
  c.modifiers = e.modifiers;
  canvas_.handle(c);
}

// One call undoes one thing, the most immediate first: a selection drag under way, then a resting
// selection, which is finished, and otherwise the tool's own edit.
void MainFrame::cancelCanvasEdit() {
  whileOpen([&] {
    if (document_.hasSelection() && document_.selection().dragging) {
      document_.cancelSelectionDrag();
    } else if (document_.hasSelection() && !toolEnv_.captured()) {
      selectionCommands_.finish(true);
    } else {
      canvas_.cancel();
    }
  });
}

// Returns true only when the view has really moved. It needs a drag, either a tool's capture or a
// selection being dragged.
bool MainFrame::autoscrollStep(const ViewMouseEvent& pointer) {
  if (destroyed_ || !canvas_.hasTool()) return false;
  const bool dragging =
      toolEnv_.captured() || (document_.hasSelection() && document_.selection().dragging);
  if (!dragging) return false;
  const ScrollDelta delta =
      AutoscrollDelta(view_.geometry(), {pointer.x, pointer.y}, document_.zoomShift());
  bool scrolled = false;
  guarded([&] {
    const int32_t left = view_.horizontal.position, top = view_.vertical.position;
    // The request takes an absolute position: from 120 with a delta of -16 it asks for 104.
    if (delta.x != 0)
      view_.onScrollRequest(ScrollBarKind::Horizontal, ScrollCode::ThumbPosition, left + delta.x);
    if (delta.y != 0)
      view_.onScrollRequest(ScrollBarKind::Vertical, ScrollCode::ThumbPosition, top + delta.y);
    // Positions are compared instead of relying on the deltas: a view already at its end keeps its
    // position, and the step reports false.
    scrolled = view_.horizontal.position != left || view_.vertical.position != top;
  });
  if (!scrolled) return false;
  platform_.invalidate(WindowPart::View);
  // The pointer stays where it is over a canvas that moved: the drag follows it there.
  ViewMouseEvent move = pointer;
  // Sent as a move without a button, so the drag continues and no new press begins. The held
  // buttons are kept from the pointer event.
  move.action = MouseAction::Move;
  move.button = MouseButton::None;
  onCanvasMouse(move);
  return true;
}

void MainFrame::onToolPanelMouse(MouseAction action, int32_t x, int32_t y, MouseButton button) {
  if (!longWork_.busy()) whileOpen([&] { toolPanel_.onMouse(action, x, y, button); });
}

void MainFrame::onPaletteBarMouse(MouseAction action, int32_t x, int32_t y, MouseButton button) {
  if (!longWork_.busy()) whileOpen([&] { paletteBar_.onMouse(action, x, y, button); });
}

void MainFrame::setTool(std::unique_ptr<Tool> tool) {
  whileOpen([&] { canvas_.setTool(std::move(tool)); });
}

void MainFrame::onToolChanged() {
  whileOpen([&] { canvas_.setTool(state_.toolState.tool); });
}

// A command that has to wait for long work is dropped, not queued. Greying is not checked here;
// requestCommand does that.
void MainFrame::dispatchCommand(CommandId id) {
  if (commandsWait() && WaitsForLongWork(id)) return;
  whileOpen([&] { runCommand(id); });
}

// Tries the groups in turn: Image commands, selection commands, composer commands, then the rest.
// The first group that takes the id ends the search.
void MainFrame::runCommand(CommandId id) {
  copyToSelection_ = false;
  if (ImageCommands::Handles(id)) return runImageCommand(id);
  if (runSelectionCommand(id)) return;
  if (IsComposerCommand(id)) {
    RunComposer(
        platform_, state_, id, [this](std::string_view note) { platform_.showStatusNote(note); },
        longWorkPlace_.work);
    return;
  }
  switch (id) {
    case CommandId::Open:
      fileCommands_.openImageDialog();
      break;
    case CommandId::Save:
      // The selection is finished before anything is written, so the file is made from an image
      // with nothing left floating over it. Save As does the same.
      selectionCommands_.finish(true);
      fileCommands_.saveDocument();
      break;
    case CommandId::SaveAs:
      selectionCommands_.finish(true);
      fileCommands_.saveAs();
      break;
    case CommandId::MultipleRotation:
      selectionCommands_.finish(true);
      fileCommands_.multipleRotation();
      break;
    case CommandId::Exit:
      close();
      break;
    case CommandId::Undo:
    case CommandId::Repeat:
      undoOrRepeat(id);
      break;
    case CommandId::FitToWindow:
      changeZoom(view_.fitZoomShift());
      break;
    case CommandId::ShowGrid:
      state_.showGrid = !state_.showGrid;
      findItem(CommandId::ShowGrid)->checked = state_.showGrid;
      platform_.invalidate(WindowPart::View);
      platform_.invalidate(WindowPart::Menu);
      break;
    default:
      // An id that is no zoom command either gives no shift and is ignored.
      if (const std::optional<int32_t> shift = ZoomShiftOf(id)) changeZoom(*shift);
      break;
  }
}

// Small operands are computed at once, large ones on the worker. Color Adjustment stays here
// whatever the size, because its dialog previews on the operand itself.
void MainFrame::runImageCommand(CommandId id) {
  Operand operand = document_.selectOperand();
  // Widened to 64 bits before multiplying: 50000 by 50000 is 2,500,000,000, more than a signed
  // 32-bit integer holds.
  if (id != CommandId::ColorAdjustment &&
      longWorkPlace_.takesPixels(int64_t{operand.width()} * operand.height())) {
    if (auto operation = imageCommands_.prepare(id, operand))
      startImageOperation(id, std::move(*operation), operand);
    return;
  }
  // Compared in the handler below: an unchanged id means that no history step was made.
  const uint64_t before = document_.history().currentStateId();
  try {
    imageCommands_.run(id, operand);
  } catch (...) {
    // Only an operation that did not reach its history step has anything to put back.
    if (document_.history().currentStateId() == before) document_.abandonOperand(operand);
    // Passed on so that the guard around the command can report it.
    throw;
  }
}

// Refreshes the popup as if it were about to open, so the answer reflects the present state and
// not the last time the menu was shown. A command that is in no popup counts as unavailable.
bool MainFrame::commandAvailable(CommandId id) {
  const std::optional<PopupId> popup = PopupOfCommand(menu_, id);
  if (!popup) return false;
  updateMenu(*popup);
  return !findItem(id)->greyed;
}

void MainFrame::requestCommand(CommandId id) {
  whileOpen([&] {
    if (commandAvailable(id)) runCommand(id);
  });
}

// Both go through the zoom commands, so that whatever greys or refuses a zoom command refuses
// them too. The keys zoom around the middle of the view, which is where the eye is without a
// pointer to go by.
void MainFrame::stepZoom(int steps) {
  stepZoomAt(steps, kViewBorder + view_.clientWidth() / 2, kViewBorder + view_.clientHeight() / 2);
}

// Keeps the image point under the given view position in place while the zoom changes. Nothing
// happens when no further step exists or the target zoom command is greyed.
void MainFrame::stepZoomAt(int steps, int32_t viewX, int32_t viewY) {
  whileOpen([&] {
    const int32_t old = document_.zoomShift();
    const int32_t shift = NextZoomShift(old, steps);
    if (shift == old || !commandAvailable(ZoomCommandOf(shift))) return;
    // The pointer and both scroll positions are worked out before the command runs, as they depend
    // on the old geometry and zoom.
    const ClientPoint pointer = view_.geometry().toClient({viewX, viewY});
    const int32_t x = AnchoredScrollPosition(view_.horizontal.position, pointer.x, old, shift);
    const int32_t y = AnchoredScrollPosition(view_.vertical.position, pointer.y, old, shift);
    runCommand(ZoomCommandOf(shift));
    // changeZoom can refuse, as it does for the text tool; the scroll positions then stay as they
    // were.
    if (document_.zoomShift() != shift) return;
    // The refresh that the zoom posted clamps these to the new scroll ranges.
    view_.horizontal.position = x;
    view_.vertical.position = y;
  });
}

void MainFrame::scrollByKey(ViewKey key) {
  whileOpen([&] {
    const ScrollRequest r = ScrollRequestForKey(key, view_);
    onScroll(r.bar, r.code, r.thumbPosition);
  });
}

void MainFrame::openDroppedFile(const std::string& path) {
  if (!RefusedWhileLongWorkRuns(longWork_, platform_))
    whileOpen([&] { fileCommands_.openDroppedFile(path); });
}

void MainFrame::openRecentFile(const std::string& path) {
  if (!RefusedWhileLongWorkRuns(longWork_, platform_))
    whileOpen([&] { fileCommands_.openRecent(path); });
}

// With a selection, Undo finishes it and then steps back, while Repeat finishes it and stops
// there.
void MainFrame::undoOrRepeat(CommandId id) {
  if (document_.hasSelection()) {
    selectionCommands_.finish(true);
    if (id == CommandId::Repeat) return;
  }
  if (id == CommandId::Undo)
    document_.stepBack();
  else
    document_.stepForward();
}

void MainFrame::changeZoom(int32_t shift) {
  if (state_.toolState.tool == ToolId::Text) {
    // A text frame works at 100 % only.
    platform_.beep();
    platform_.showStatusNote(Tr("StatusBar", kZoomRefusedForTextNote.data()));
    return;
  }
  // Unchecked before the zoom changes, while the document's shift still names the old item. The
  // new item is checked by updateMenu.
  if (MenuEntry* old = findItem(ZoomCommandOf(document_.zoomShift()))) old->checked = false;
  view_.changeZoom(shift);
  platform_.invalidate(WindowPart::Menu);
}

// Works out the flags of one popup from the current state of the document and clipboard.
// commandAvailable relies on this as well, so a rule added here also governs requestCommand and
// the zoom steps.
void MainFrame::updateMenu(PopupId popup) {
  greyWhileLongWorkRuns(popup, true);
  auto setGreyed = [this](CommandId id, bool greyed) {
    if (MenuEntry* e = findItem(id)) e->greyed = greyed;
  };
  switch (popup) {
    case PopupId::File:
      setGreyed(CommandId::Save, menuState_.saveGreyed == kMfGrayed);
      break;
    case PopupId::Edit: {
      const bool sel = document_.hasSelection();
      setGreyed(CommandId::Paste, !platform_.clipboardHasPicture());
      // Undo and Repeat stay enabled with a selection even when the history is empty, because
      // undoOrRepeat then has the selection to finish.
      setGreyed(CommandId::Undo, !sel && !document_.history().canUndo());
      setGreyed(CommandId::Repeat, !sel && !document_.history().canRepeat());
      for (CommandId id : {CommandId::clearSelection, CommandId::Cut, CommandId::Copy,
                           CommandId::CopyTo, CommandId::Crop})
        setGreyed(id, !sel);
      break;
    }
    case PopupId::Zoom:
      if (MenuEntry* e = findItem(ZoomCommandOf(document_.zoomShift()))) e->checked = true;
      // The grid's setting survives while its item is greyed; the check mark goes on showing it.
      setGreyed(CommandId::ShowGrid, document_.zoomShift() < kMinGridZoomShift);
      if (MenuEntry* e = findItem(CommandId::ShowGrid)) e->checked = state_.showGrid;
      break;
    case PopupId::Recent:
      break;  // its items are the desktop's list, read by the front end as it opens
    case PopupId::Image:
    case PopupId::SpecialEffects:
    case PopupId::ColorSwitch:
      break;  // never greyed: every operation applies to the selection when there is one
  }
  greyWhileLongWorkRuns(popup, false);
}

MenuEntry* MainFrame::findItem(CommandId id) {
  return FindIn(menu_, id);
}

// The cast only lets the const method share FindIn, which modifies nothing; the result is const
// again.
const MenuEntry* MainFrame::findMenuItem(CommandId id) const {
  return FindIn(const_cast<std::vector<MenuEntry>&>(menu_), id);
}

void MainFrame::close() {
  whileOpen([&] {
    // The window closes on the document as it was: long work still running is given up, but
    // for a save already replacing its file, which is finished and recorded.
    if (longWork_.busy()) {
      // The order matters: ask the work to stop, wait for it, then take in its outcome.
      // endLongWork is called directly because its posted message would arrive only after the
      // question below, which must already know whether a save was completed.
      cancelLongWork();
      longWork_.wait();
      endLongWork();
    }
    // Cancel at the question keeps the window open, though long work given up above does not
    // resume.
    if (fileCommands_.confirmDiscard()) destroy();
  });
}

void MainFrame::destroy() {
  canvas_.cancel();  // a spray's worker stops before the image goes
  longWork_.cancel();
  longWork_.wait();
  // From here on whileOpen ignores events and pumpMessages stops before its next message, so what
  // is still posted is not delivered.
  destroyed_ = true;
  {
    std::lock_guard lock(queueMutex_);
    queue_.clear();
  }
  // Comes after both workers have stopped, so neither can still be using the image.
  document_.close();
  platform_.quit(0);
}

void MainFrame::sendStatusText(int part, std::string_view text) {
  status_.setText(part, text);
  platform_.invalidate(WindowPart::StatusBar);
}

// Posted, not run at once, so the refresh comes after the current handler has finished. stepZoomAt
// depends on this: it sets the scroll positions after the zoom has asked for its refresh.
void MainFrame::postViewRefresh() {
  post({MessageKind::ViewRefresh, 0, {}});
}

void MainFrame::postShowZoomedView() {
  post({MessageKind::ShowZoomedView, 0, {}});
}

// Only records the zoomed size; redrawing is left to the refresh messages.
void MainFrame::moveCanvas(int32_t zoomedWidth, int32_t zoomedHeight) {
  canvasWidth_ = zoomedWidth;
  canvasHeight_ = zoomedHeight;
}

}  // namespace pict
