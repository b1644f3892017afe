#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "ui/status_bar_widget.h"
#include "ui/view_widget.h"
#include "ui/window_colours.h"

namespace pict::ui {
namespace {

QWidget* MakePanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setAutoFillBackground(true);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, kButtonFace);
  panel->setPalette(p);
  return panel;
}

// Stand-ins from the desktop's own cursor set until the tools bring their artwork.
Qt::CursorShape CursorShape(CanvasCursor cursor) {
  switch (cursor) {
    case CanvasCursor::Crosshair:
      return Qt::CrossCursor;
    case CanvasCursor::Dropper:
      return Qt::PointingHandCursor;
    case CanvasCursor::Bucket:
      return Qt::PointingHandCursor;
    case CanvasCursor::SprayCan:
      return Qt::CrossCursor;
  }
  return Qt::CrossCursor;
}

}  // namespace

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
  toolPanel_ = MakePanel(client_);
  view_ = new ViewWidget(*frame_, client_);
  paletteBar_ = MakePanel(client_);
  status_ = new StatusBarWidget(frame_->statusBar(), client_);
  connect(view_, &ViewWidget::firstPainted, this, &MainWindow::firstPainted);
  platform_.connectCanvas([this](CanvasCursor cursor) { view_->setCursor(CursorShape(cursor)); });
  buildMenus();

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
    addEntries(menu, top.children);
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
        addEntries(sub, e.children);
        break;
      }
      case MenuEntry::Kind::Command: {
        QAction* action = menu->addAction(QString::fromStdString(e.text));
        const CommandId id = e.id;
        if (id >= CommandId::Zoom100 && id <= CommandId::Zoom800) action->setCheckable(true);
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
  frame_->dispatchCommand(id);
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

void MainWindow::closeEvent(QCloseEvent* event) {
  frame_->close();
  if (frame_->destroyed())
    event->accept();
  else
    event->ignore();
}

}  // namespace pict::ui
