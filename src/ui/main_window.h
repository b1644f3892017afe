#pragma once
// The frame window: the menu bar built from the program's menu with the commands' shortcuts,
// the client area with the tool panel, the view, the palette bar and the status bar placed
// where the program lays them, and the drop of a picture file.

#include <QCursor>
#include <QMainWindow>
#include <array>
#include <map>
#include <memory>

#include "app/main_frame.h"
#include "ui/canvas_cursors.h"
#include "ui/qt_platform.h"

class QAction;
class QMenu;

namespace pict::ui {

class LongWorkPanel;
class PanelWidget;
class StatusBarWidget;
class ViewWidget;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `metrics` describe the desktop; the window's frame takes the size of its work area.
  MainWindow(const ScreenMetrics& metrics, const std::optional<std::string>& fileName);
  ~MainWindow() override;

  // Pictures from this size on are opened and operated on by the worker: from here on the
  // work takes a good part of the 0.3 s that a window may stay still.
  static constexpr int64_t kLongWorkPixels = int64_t{1} << 20;
  static constexpr uint64_t kLongWorkFileBytes = uint64_t{1} << 20;

  MainFrame& frame() { return *frame_; }
  QtPlatform& platform() { return platform_; }
  ViewWidget* view() const { return view_; }
  PanelWidget* toolPanel() const { return toolPanel_; }
  PanelWidget* paletteBar() const { return paletteBar_; }
  StatusBarWidget* statusBarWidget() const { return status_; }
  LongWorkPanel* longWorkPanel() const { return longWork_; }
  QAction* action(CommandId id) const;
  QMenu* popup(PopupId id) const;

 signals:
  void firstPainted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class ClientArea;
  void buildMenus();
  void addZoomStepActions();
  void connectGreying(QMenu* menu, PopupId id);
  void addEntries(QMenu* menu, const std::vector<MenuEntry>& entries);
  void syncMenu(QMenu* menu, PopupId popup);
  void fitFrameToWorkArea();
  void applyLayout();
  void repaint(WindowPart part);
  void runCommand(CommandId id);

  QtPlatform platform_;
  std::unique_ptr<MainFrame> frame_;
  ClientArea* client_ = nullptr;
  PanelWidget* toolPanel_ = nullptr;
  PanelWidget* paletteBar_ = nullptr;
  std::array<QCursor, kShownCursorCount> canvasCursors_;
  ViewWidget* view_ = nullptr;
  StatusBarWidget* status_ = nullptr;
  LongWorkPanel* longWork_ = nullptr;
  std::map<CommandId, QAction*> actions_;
  std::map<PopupId, QMenu*> popups_;
  QRect workArea_;
  bool frameFitted_ = false;
};

// Reads the desktop's work area and scroll-bar size.
ScreenMetrics DesktopMetrics();

}  // namespace pict::ui
