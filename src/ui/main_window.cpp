#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStyle>

#include "app/recent_files.h"
#include "ui/canvas_cursors.h"
#include "ui/dropped_files.h"
#include "ui/key_bindings.h"
#include "ui/long_work_panel.h"
#include "ui/panel_widget.h"
#include "ui/recent_menu.h"
#include "ui/status_bar_widget.h"
#include "ui/view_widget.h"

namespace pict::ui {

// The frame's client area: it reports its size to the program, which lays the children out.
class MainWindow::ClientArea : public QWidget {
 public:
  explicit ClientArea(MainWindow& window) : QWidget(&window), window_(window) {}

 protected:
  void resizeEvent(QResizeEvent*) override { window_.applyLayout(); }

 private:
  MainWindow& window_;
};

// Needs a running QApplication for its style. Without a primary screen the work area keeps its
// default value.
ScreenMetrics DesktopMetrics() {
  ScreenMetrics m;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    m.workArea = {area.x(), area.y(), area.width(), area.height()};
  }
  m.scrollBarThickness = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return m;
}

MainWindow::MainWindow(const ScreenMetrics& metrics, const std::optional<std::string>& fileName)
    : frame_(std::make_unique<MainFrame>(platform_, metrics)) {
  platform_.connectWindow(
      this, [this] { frame_->pumpMessages(); }, [this](WindowPart part) { repaint(part); });
  if (fileName) frame_->setPendingFile(*fileName);

  client_ = new ClientArea(*this);
  setCentralWidget(client_);
  toolPanel_ = new PanelWidget(
      [this](int32_t w, int32_t h) { return frame_->toolPanel().paint(w, h); },
      [this](MouseAction action, int32_t x, int32_t y, MouseButton button) {
        frame_->onToolPanelMouse(action, x, y, button);
        frame_->pumpMessages();
      },
      client_, [this](int32_t x, int32_t y) { return frame_->toolPanel().tooltipAt(x, y); });
  view_ = new ViewWidget(*frame_, client_);
  paletteBar_ =
      new PanelWidget([this](int32_t w, int32_t h) { return frame_->paletteBar().paint(w, h); },
                      [this](MouseAction action, int32_t x, int32_t y, MouseButton button) {
                        frame_->onPaletteBarMouse(action, x, y, button);
                        frame_->pumpMessages();
                      },
                      client_);
  status_ = new StatusBarWidget(frame_->statusBar(), client_);
  platform_.connectStatusBar([this](const QString& note) { status_->showNote(note); });
  longWork_ = new LongWorkPanel(*frame_, status_);
  frame_->runLongWorkInBackground(kLongWorkPixels, kLongWorkFileBytes);
  connect(view_, &ViewWidget::firstPainted, this, &MainWindow::firstPainted);
  canvasCursors_ = CanvasCursors(frame_->artwork());
  platform_.connectCanvas([this](CanvasCursor cursor) {
    view_->setCursor(canvasCursors_[static_cast<size_t>(cursor)]);
  });
  frame_->files().useRecentList(DesktopRecentListPath());
  buildMenus();
  addZoomStepActions();
  setAcceptDrops(true);
  // The view takes the keys from the start, so the arrows scroll without a click first.
  view_->setFocus();

  setMinimumSize(kMinimumFrameSize, kMinimumFrameSize);
  // On a top-level window move() places the frame; the client takes the whole work area until
  // the window manager says how much its decorations take (fitFrameToWorkArea).
  workArea_ = QRect(metrics.workArea.x, metrics.workArea.y, metrics.workArea.width,
                    metrics.workArea.height);
  move(workArea_.topLeft());
  resize(workArea_.size());
  frame_->start();
}

// Members are destroyed after this body, but Qt deletes child widgets only in the base class
// destructor, when frame_ would already be gone. Hence the explicit delete; takeCentralWidget
// hands over the ownership for it.
MainWindow::~MainWindow() {
  // The widgets hold references into the frame: they go first.
  delete takeCentralWidget();
  menuBar()->clear();
}

void MainWindow::buildMenus() {
  for (const MenuEntry& top : frame_->menu()) {
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(top.text));
    popups_[top.popup] = menu;
    const PopupId id = top.popup;
    connectGreying(menu, id);
    addEntries(menu, top.children);
  }
}

// A menu's items are greyed while it is open, from what the program says as it opens; closed,
// they are all enabled again, so that every shortcut stays live and runCommand asks the program
// whether the command may run at the moment the key is pressed.
void MainWindow::connectGreying(QMenu* menu, PopupId id) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu, id] { syncMenu(menu, id); });
  connect(menu, &QMenu::aboutToHide, this, [menu] {
    for (QAction* a : menu->actions())
      if (!a->menu()) a->setEnabled(true);
  });
}

void MainWindow::addZoomStepActions() {
  for (int direction : {1, -1}) {
    auto* zoom = new QAction(this);
    zoom->setShortcuts(KeySequences(ZoomStepKeys(direction)));
    connect(zoom, &QAction::triggered, this, [this, direction] {
      frame_->stepZoom(direction);
      frame_->pumpMessages();
    });
    // These actions are in no menu; adding them to the window is what makes their shortcuts work.
    addAction(zoom);
  }
}

void MainWindow::addEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    switch (e.kind) {
      case MenuEntry::Kind::Separator:
        menu->addSeparator();
        break;
      case MenuEntry::Kind::Popup: {
        QMenu* sub = menu->addMenu(QString::fromStdString(e.text));
        popups_[e.popup] = sub;
        // The recent pictures are rebuilt each time their menu opens, with their own state;
        // they are no commands of the menu table.
        if (e.popup == PopupId::Recent)
          ConnectRecentMenu(sub, *frame_);
        else
          connectGreying(sub, e.popup);
        addEntries(sub, e.children);
        break;
      }
      case MenuEntry::Kind::Command: {
        QAction* action = menu->addAction(QString::fromStdString(e.text));
        const CommandId id = e.id;
        if (ZoomShiftOf(id) || id == CommandId::ShowGrid) action->setCheckable(true);
        action->setData(static_cast<int>(id));
        action->setShortcuts(KeySequences(CommandKeys(id)));
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        actions_[id] = action;
        break;
      }
    }
  }
}

void MainWindow::syncMenu(QMenu* menu, PopupId popup) {
  frame_->updateMenu(popup);
  // Only this menu's own items: the others' greying is fresh only when their menus open.
  for (QAction* action : menu->actions()) {
    if (action->menu() || action->isSeparator()) continue;
    const MenuEntry* e = frame_->findMenuItem(static_cast<CommandId>(action->data().toInt()));
    action->setEnabled(!e->greyed);
    action->setChecked(e->checked);
  }
}

void MainWindow::runCommand(CommandId id) {
  frame_->requestCommand(id);
  frame_->pumpMessages();
}

// Returns null for a command that has no menu entry.
QAction* MainWindow::action(CommandId id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::popup(PopupId id) const {
  auto it = popups_.find(id);
  return it == popups_.end() ? nullptr : it->second;
}

void MainWindow::applyLayout() {
  // The status bar's height comes from its widget; how the rest is divided is up to the frame.
  frame_->onFrameResized(client_->width(), client_->height(), status_->sizeHint().height());
}

void MainWindow::repaint(WindowPart part) {
  switch (part) {
    case WindowPart::Frame: {
      const FrameLayout& l = frame_->layout();
      auto place = [](QWidget* w, const ChildRect& r) {
        w->setGeometry(r.x, r.y, r.width, r.height);
      };
      place(status_, l.statusBar);
      place(toolPanel_, l.toolPanel);
      place(view_, l.view);
      place(paletteBar_, l.paletteBar);
      break;
    }
    case WindowPart::View:
      view_->syncFromState();
      break;
    case WindowPart::StatusBar:
      status_->update();
      longWork_->sync();
      break;
    case WindowPart::Menu:
      for (auto& [id, action] : actions_) action->setChecked(frame_->findMenuItem(id)->checked);
      break;
    case WindowPart::ToolPanel:
      toolPanel_->update();
      break;
    case WindowPart::PaletteBar:
      paletteBar_->update();
      break;
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  fitFrameToWorkArea();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  fitFrameToWorkArea();
}

// The desktop's windows are placed and sized by their frames, title bar included: the frame
// fills the work area, so the client is the work area less the decorations. The manager
// reports them only once it has framed the window, which a move event follows; without a
// manager (or offscreen) there are none and the client keeps the whole work area.
void MainWindow::fitFrameToWorkArea() {
  if (frameFitted_ || isMaximized() || isFullScreen()) return;
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  if (frame == client) return;
  frameFitted_ = true;
  const QSize decorations = frame.size() - client.size();
  move(workArea_.topLeft());
  resize(workArea_.size() - decorations);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Unless the drag is accepted here, Qt delivers no drop for it.
  if (FirstDroppedFile(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  // Read now, because the event and its data are gone by the time the queued call below runs; the
  // call carries its own copy of the path.
  const std::optional<QString> path = FirstDroppedFile(event->mimeData());
  if (!path) return;
  event->acceptProposedAction();
  // Opened once the drop has ended: the question about unsaved changes must not keep the
  // dragging program waiting for the drop's answer.
  QMetaObject::invokeMethod(
      this,
      [this, name = path->toStdString()] {
        // The window is the call's context object, so Qt discards the call if the window is
        // destroyed first.
        frame_->openDroppedFile(name);
        frame_->pumpMessages();
      },
      Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  frame_->close();
  // The frame may still exist after close(), and then the window has to stay open too.
  if (frame_->destroyed())
    event->accept();
  else
    event->ignore();
}

}  // namespace pict::ui
