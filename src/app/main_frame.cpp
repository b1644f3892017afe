#include "app/main_frame.h"

#include <utility>

#include "app/composer_commands.h"

namespace pict {
namespace {

MenuEntry* FindIn(std::vector<MenuEntry>& entries, CommandId id) {
  for (MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Kind::Command && e.id == id) return &e;
    if (e.kind == MenuEntry::Kind::Popup)
      if (MenuEntry* found = FindIn(e.children, id)) return found;
  }
  return nullptr;
}

}  // namespace

MainFrame::MainFrame(Platform& platform, const ScreenMetrics& metrics)
    : platform_(platform),
      state_(metrics),
      document_(*this),
      view_(document_, *this),
      imageCommands_(platform, state_, document_),
      fileCommands_(platform, state_, document_, view_, menuState_, *this),
      menu_(BuiltMenuLayout()) {}

void MainFrame::setPendingFile(std::string name) {
  state_.dialogFileName = std::move(name);
  state_.pendingOpen = true;
}

void MainFrame::start() {
  document_.RefreshDisplay();
  post({MessageKind::FrameRefresh, 0, {}});
  post({MessageKind::StatusSetParts, 0, {}});
  post({MessageKind::StatusSetText, 3, "0,0"});
}

void MainFrame::post(PostedMessage message) {
  queue_.push_back(std::move(message));
  platform_.wakeEventLoop();
}

void MainFrame::pumpMessages() {
  while (!queue_.empty() && !destroyed_) {
    PostedMessage m = std::move(queue_.front());
    queue_.pop_front();
    deliver(m);
  }
}

void MainFrame::deliver(const PostedMessage& m) {
  switch (m.kind) {
    case MessageKind::FrameRefresh:
      layoutChildren();
      break;
    case MessageKind::ViewRefresh:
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
  }
}

void MainFrame::onFrameResized(int32_t clientWidth, int32_t clientHeight, int32_t statusHeight) {
  if (clientWidth == clientWidth_ && clientHeight == clientHeight_ && statusHeight == statusHeight_)
    return;  // moved, not resized: the children stay as they are
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
  statusHeight_ = statusHeight;
  layoutChildren();
}

void MainFrame::layoutChildren() {
  const ChildRect oldView = layout_.view;
  layout_ = ComputeFrameLayout(clientWidth_, clientHeight_, statusHeight_);
  platform_.invalidate(WindowPart::Frame);
  if (layout_.view.width != oldView.width || layout_.view.height != oldView.height) {
    view_.setWindowSize(layout_.view.width - 2 * kViewBorder, layout_.view.height - 2 * kViewBorder,
                        state_.metrics.scrollBarThickness);
    view_.onSizeChanged();
    platform_.invalidate(WindowPart::View);
  }
  if (state_.pendingOpen) {
    state_.pendingOpen = false;
    fileCommands_.OpenImageByName(state_.dialogFileName);
  }
}

void MainFrame::onScroll(ScrollBarKind bar, ScrollCode code, int32_t thumbPosition) {
  view_.onScrollRequest(bar, code, thumbPosition);
  platform_.invalidate(WindowPart::View);
}

void MainFrame::dispatchCommand(CommandId id) {
  Operand operand = document_.SelectOperand();
  copyToSelection_ = false;
  if (ImageCommands::Handles(id)) {
    imageCommands_.run(id, operand);
    return;
  }
  if (IsComposerCommand(id)) {
    RunComposer(platform_, state_, id);
    return;
  }
  switch (id) {
    case CommandId::Open:
      fileCommands_.OpenImageDialog();
      break;
    case CommandId::Save:
      fileCommands_.SaveDocument();
      break;
    case CommandId::SaveAs:
      fileCommands_.SaveAs();
      break;
    case CommandId::MultipleRotation:
      fileCommands_.MultipleRotation();
      break;
    case CommandId::Exit:
      close();
      break;
    case CommandId::Undo:
    case CommandId::Repeat:
      undoOrRepeat(id);
      break;
    case CommandId::Zoom100:
    case CommandId::Zoom200:
    case CommandId::Zoom400:
    case CommandId::Zoom800:
      changeZoom(static_cast<uint32_t>(id) - static_cast<uint32_t>(CommandId::Zoom100));
      break;
    default:
      break;
  }
}

void MainFrame::undoOrRepeat(CommandId id) {
  const bool stepped =
      id == CommandId::Undo ? document_.history.StepBack() : document_.history.StepForward();
  if (stepped) document_.InstallCurrentState();
}

void MainFrame::changeZoom(uint32_t shift) {
  if (MenuEntry* old = findItem(static_cast<CommandId>(4170 + document_.zoomShift)))
    old->checked = false;
  view_.ChangeZoom(shift);
  platform_.invalidate(WindowPart::Menu);
}

void MainFrame::updateMenu(PopupId popup) {
  auto setGreyed = [this](CommandId id, bool greyed) {
    if (MenuEntry* e = findItem(id)) e->greyed = greyed;
  };
  switch (popup) {
    case PopupId::File:
      setGreyed(CommandId::Save, menuState_.saveGreyed == kMfGrayed);
      break;
    case PopupId::Edit: {
      const bool sel = menuState_.selectionActive;
      setGreyed(CommandId::Undo, !sel && document_.history.undoGreyed == kMfGrayed);
      setGreyed(CommandId::Repeat, !sel && document_.history.repeatGreyed == kMfGrayed);
      for (CommandId id : {CommandId::ClearSelection, CommandId::Cut, CommandId::Copy,
                           CommandId::CopyTo, CommandId::Crop})
        setGreyed(id, !sel);
      break;
    }
    case PopupId::Zoom:
      if (MenuEntry* e = findItem(static_cast<CommandId>(4170 + document_.zoomShift)))
        e->checked = true;
      break;
    case PopupId::Image:
    case PopupId::SpecialEffects:
    case PopupId::ColorSwitch:
      break;  // never greyed: every operation applies to the selection when there is one
  }
}

MenuEntry* MainFrame::findItem(CommandId id) {
  return FindIn(menu_, id);
}

const MenuEntry* MainFrame::findMenuItem(CommandId id) const {
  return FindIn(const_cast<std::vector<MenuEntry>&>(menu_), id);
}

void MainFrame::close() {
  if (fileCommands_.ConfirmDiscard()) destroy();
}

void MainFrame::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  queue_.clear();
  document_.history.ClearHistory();
  document_.surface = nullptr;
  platform_.quit(0);
}

void MainFrame::sendStatusText(int part, std::string_view text) {
  status_.setText(part, text);
  platform_.invalidate(WindowPart::StatusBar);
}

void MainFrame::postViewRefresh() {
  post({MessageKind::ViewRefresh, 0, {}});
}

void MainFrame::postShowZoomedView() {
  post({MessageKind::ShowZoomedView, 0, {}});
}

void MainFrame::moveCanvas(int32_t zoomedWidth, int32_t zoomedHeight) {
  canvasWidth_ = zoomedWidth;
  canvasHeight_ = zoomedHeight;
}

}  // namespace pict
