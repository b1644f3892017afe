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
  setWindowTitle(QStringLiteral("Pictorine"));
  platform_.connectWindow(
      this, [this] { frame_->pumpMessages(); }, [this](WindowPart part) { repaint(part); });
  if (fileName) frame_->setPendingFile(*fileName);

  client_ = new ClientArea(*this);
  setCentralWidget(client_);
  toolPanel_ =
      new PanelWidget([this](int32_t w, int32_t h) { return frame_->toolPanel().paint(w, h); },
                      [this](MouseAction action, int32_t x, int32_t y, MouseButton button) {
                        frame_->onToolPanelMouse(action, x, y, button);
                        frame_->pumpMessages();
                      },
                      client_);
  view_ = new ViewWidget(*frame_, client_);
  paletteBar_ =
      new PanelWidget([this](int32_t w, int32_t h) { return frame_->paletteBar().paint(w, h); },
                      [this](MouseAction action, int32_t x, int32_t y, MouseButton button) {
                        frame_->onPaletteBarMouse(action, x, y, button);
                        frame_->pumpMessages();
                      },
                      client_);
  status_ = new StatusBarWidget(frame_->statusBar(), client_);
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
  setGeometry(metrics.workArea.x, metrics.workArea.y, metrics.workArea.width,
              metrics.workArea.height);
  frame_->start();
}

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
    connect(menu, &QMenu::aboutToShow, this, [this, id] { syncMenu(id); });
    // Greyed items show greyed while their menu is open; closed, every shortcut stays live and
    // runCommand asks the program whether the command may run now.
    connect(menu, &QMenu::aboutToHide, this, [this, menu] { enableEntries(menu); });
    addEntries(menu, top.children);
  }
}

void MainWindow::enableEntries(QMenu* menu) {
  for (QAction* a : menu->actions()) {
    if (QMenu* sub = a->menu())
      enableEntries(sub);
    else
      a->setEnabled(true);
  }
}

void MainWindow::addZoomStepActions() {
  for (int direction : {1, -1}) {
    auto* zoom = new QAction(this);
    zoom->setShortcuts(KeySequences(ZoomStepKeys(direction)));
    connect(zoom, &QAction::triggered, this, [this, direction] {
      frame_->stepZoom(direction);
      frame_->pumpMessages();
    });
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
        const PopupId id = e.popup;
        connect(sub, &QMenu::aboutToShow, this, [this, id] { syncMenu(id); });
        if (id == PopupId::Recent) ConnectRecentMenu(sub, *frame_);
        addEntries(sub, e.children);
        break;
      }
      case MenuEntry::Kind::Command: {
        QAction* action = menu->addAction(QString::fromStdString(e.text));
        const CommandId id = e.id;
        if (ZoomShiftOf(id)) action->setCheckable(true);
        action->setShortcuts(KeySequences(CommandKeys(id)));
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        actions_[id] = action;
        break;
      }
    }
  }
}

void MainWindow::syncMenu(PopupId popup) {
  frame_->updateMenu(popup);
  for (auto& [id, action] : actions_) {
    const MenuEntry* e = frame_->findMenuItem(id);
    action->setEnabled(!e->greyed);
    action->setChecked(e->checked);
  }
}

void MainWindow::runCommand(CommandId id) {
  frame_->requestCommand(id);
  frame_->pumpMessages();
}

QAction* MainWindow::action(CommandId id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::popup(PopupId id) const {
  auto it = popups_.find(id);
  return it == popups_.end() ? nullptr : it->second;
}

void MainWindow::applyLayout() {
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

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (FirstDroppedFile(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = FirstDroppedFile(event->mimeData());
  if (!path) return;
  event->acceptProposedAction();
  // Opened once the drop has ended: the question about unsaved changes must not keep the
  // dragging program waiting for the drop's answer.
  QMetaObject::invokeMethod(
      this,
      [this, name = path->toStdString()] {
        frame_->openDroppedFile(name);
        frame_->pumpMessages();
      },
      Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  frame_->close();
  if (frame_->destroyed())
    event->accept();
  else
    event->ignore();
}

}  // namespace pict::ui
