#pragma once
// The program behind the main window: start-up state, the frame's layout, the message queue,
// the command dispatcher and menu state, the status bar and the view. The front end forwards
// window events here and paints from the state it exposes; tests drive it the same way.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "app/background_work.h"
#include "app/command_ids.h"
#include "app/file_commands.h"
#include "app/frame_layout.h"
#include "app/image_commands.h"
#include "app/menu_state.h"
#include "app/panels/artwork.h"
#include "app/panels/palette_bar.h"
#include "app/panels/tool_panel.h"
#include "app/selection_commands.h"
#include "app/status_bar.h"
#include "app/view_mouse_event.h"
#include "core/translation.h"
#include "document/image_document.h"
#include "document/scroll_view.h"
#include "document/view_navigation.h"
#include "document/window_environment.h"
#include "platform/platform.h"
#include "tools/canvas.h"
#include "tools/tool.h"
#include "tools/tool_environment.h"

namespace pict {

// The status-bar note of a zoom refused while the text tool is current.
inline constexpr std::string_view kZoomRefusedForTextNote =
    PICT_TR_NOOP("StatusBar", "The zoom stays at 100 % while the text tool is in use");

class MainFrame : public WindowEnvironment, private ToolPanelHost {
 public:
  MainFrame(Platform& platform, const ScreenMetrics& metrics);

  // The file named when the program was started; opened at the first layout.
  void setPendingFile(std::string name);
  // The start-up posts, after the frame exists and is shown.
  void start();
  // Delivers every posted message, including those posted while delivering. Messages may be
  // posted from any thread; they are delivered on the thread that pumps.
  void pumpMessages();

  // Window events.
  void onFrameResized(int32_t clientWidth, int32_t clientHeight, int32_t statusHeight);
  void onScroll(ScrollBarKind bar, ScrollCode code, int32_t thumbPosition);
  // Mouse input on the view: over the canvas, or anywhere while a tool holds the capture, it
  // goes to the current tool in image pixels; a double click is a second press.
  void onCanvasMouse(const ViewMouseEvent& event);
  // Escape: abandons the drag in progress, the current tool's or the floating selection's;
  // with none, a floating selection is finished and pasted back.
  void cancelCanvasEdit();
  // The arrow keys over a floating selection: it moves by (dx, dy) image pixels. False when
  // no selection takes them (there is none, or it is being dragged), so that they scroll.
  bool nudgeSelection(int32_t dx, int32_t dy);
  // The text box needs `height` pixels for its lines: it grows downward, within the picture.
  void growTextBox(int32_t height);
  // One step of the scroll that follows a drag past the edge of the view, `pointer` being the
  // drag's last move: true while it scrolled, so that the caller's timer keeps going.
  bool autoscrollStep(const ViewMouseEvent& pointer);
  // Mouse input on the tool panel and on the palette bar, in their window coordinates.
  void onToolPanelMouse(MouseAction action, int32_t x, int32_t y, MouseButton button);
  void onPaletteBarMouse(MouseAction action, int32_t x, int32_t y, MouseButton button);
  // Pastes the floating selection back and ends it, before a tool button takes effect.
  void dropFloatingSelection() override;
  // Makes `tool` current; the previous one's edit in progress is cancelled first.
  void setTool(std::unique_ptr<Tool> tool);
  // The tool panel changed ToolState::tool: any drag is cancelled and that tool installed.
  void onToolChanged() override;
  // The tools' own state between events (the drag record, the capture, the region mode).
  ToolEnvironment& toolEnvironment() { return toolEnv_; }
  bool canvasCaptured() const { return toolEnv_.captured(); }
  void dispatchCommand(CommandId id);
  // True when `id` is in the menu and the menu would not grey it now: the test a shortcut
  // passes before it runs a command, since its menu may not have been opened.
  bool commandAvailable(CommandId id);
  // A command the user chose, from its menu item or its keys: dispatched only when
  // commandAvailable says so.
  void requestCommand(CommandId id);
  // The keyboard and wheel of the view: `steps` zoom steps in (positive) or out, optionally
  // around the view position (viewX, viewY), whose image pixel stays under it; a navigation
  // key's scroll. Each step is the zoom command of its level, under the same test.
  void stepZoom(int steps);
  void stepZoomAt(int steps, int32_t viewX, int32_t viewY);
  void scrollByKey(ViewKey key);
  // A file dropped on the window: opened as "&Open…" opens the file it chose.
  void openDroppedFile(const std::string& path);
  // File > Open Recent: the pictures it lists, newest first, and the choice of one.
  std::vector<std::string> recentFiles() const { return fileCommands_.recent().menuFiles(); }
  void openRecentFile(const std::string& path);
  // The text box's text, as the edit over it holds it (cut to its longest).
  void setSelectionText(std::string text);
  // The font chooser of the text box (a double click on it).
  void chooseTextFont();
  void updateMenu(PopupId popup);
  // The window's close box, Alt+F4 and "E&xit".
  void close();

  // Long work (main_frame_long_work.cpp). Until this is called every command runs on the
  // interface thread, as the batch tool's and the tests' frames need; the window calls it so
  // that an image operation on a picture of `fromPixels` pixels or more, Save and Save As of
  // one, the opening of a file of `fromBytes` bytes or more, and the composers' writing run on
  // the worker. While one runs, the menus grey every command that would touch the document,
  // and the canvas, the tool panel and the palette bar take no input; a dropped file or one
  // from Open Recent is refused with a note. The zoom, the grid, the scroll bars and Exit stay.
  void runLongWorkInBackground(int64_t fromPixels, uint64_t fromBytes);
  const BackgroundWork& longWork() const { return longWork_; }
  bool longWorkRunning() const { return longWork_.busy(); }
  // Cancel: the work's result is dropped, and the document stays as it was.
  void cancelLongWork();
  // Waits for the worker to end; its result is committed or dropped by the next pump.
  void waitForLongWork() { longWork_.wait(); }

  AppState& state() { return state_; }
  ImageDocument& document() { return document_; }
  ScrollView& view() { return view_; }
  const StatusBar& statusBar() const { return status_; }
  ToolPanel& toolPanel() { return toolPanel_; }
  PaletteBar& paletteBar() { return paletteBar_; }
  const Artwork& artwork() const { return artwork_; }
  const FrameLayout& layout() const { return layout_; }
  const std::vector<MenuEntry>& menu() const { return menu_; }
  const MenuEntry* findMenuItem(CommandId id) const;
  bool destroyed() const { return destroyed_; }
  bool copyToSelection() const { return copyToSelection_; }
  FileCommands& files() { return fileCommands_; }
  const MenuState& menuState() const { return menuState_; }
  int32_t canvasWidth() const { return canvasWidth_; }
  int32_t canvasHeight() const { return canvasHeight_; }

  // WindowEnvironment
  void sendStatusText(int part, std::string_view text) override;
  void postViewRefresh() override;
  void postShowZoomedView() override;
  void moveCanvas(int32_t zoomedWidth, int32_t zoomedHeight) override;
  SelectionLook selectionLook() const override;

 private:
  enum class MessageKind {
    FrameRefresh,
    ViewRefresh,
    ShowZoomedView,
    StatusSetParts,
    StatusSetText,
    PressPasteModeCell,  // part: the cell
    PressToolButton,     // part: the tool
    ToolWork,
    LongWorkEnded,
  };
  struct PostedMessage {
    MessageKind kind;
    int part = 0;
    std::string text;
  };

  void post(PostedMessage message);
  // Runs one routine of a command or tool; running out of memory or threads ends it with a
  // message, and the routines leave the document as it was.
  template <typename Routine>
  void guarded(Routine&& routine);
  // The same, for the frame's entry points: after the close the image is gone, so they do
  // nothing.
  template <typename Routine>
  void whileOpen(Routine&& routine);
  // The same as guarded, for routines defined in the frame's other source files.
  void runGuarded(const std::function<void()>& routine);
  void deliver(const PostedMessage& message);
  void layoutChildren();
  void runCommand(CommandId id);
  // The commands of ImageCommands, on the selection when there is one, else on the image.
  void runImageCommand(CommandId id);
  // An image operation on the worker, computing into a copy of the operand; its result becomes
  // the operand's, and is finished, once it is complete.
  void startImageOperation(CommandId id, ImageCommands::Operation operation,
                           const Operand& operand);
  // Whether the commands that touch the document wait, greyed: while long work runs, and while
  // the floating selection is dragged or resized by a handle.
  bool commandsWait() const;
  // Whether `id` waits, greyed, while long work runs (or a selection's drag).
  static bool WaitsForLongWork(CommandId id);
  // Greys the waiting commands of `popup` while long work runs, and gives them back after.
  void greyWhileLongWorkRuns(PopupId popup, bool beforeItsRules);
  // The long work has ended: its result is committed or dropped.
  void endLongWork();
  // The status bar and the menus are shown again when long work began or ended.
  void showLongWorkState();
  void undoOrRepeat(CommandId id);
  // onCanvasMouse once the window is known to be open and a tool installed.
  void routeCanvasMouse(const ViewMouseEvent& event);
  // The selection's share of the canvas (main_frame_selection.cpp): the frame around a floating
  // selection takes the mouse before the tool does; true when it took this event.
  bool routeToSelection(const ViewMouseEvent& event, const CanvasGeometry& geometry,
                        bool overCanvas);
  // The zoomed selection in view coordinates, and which part of it lies under `at`.
  ViewRect shownSelection(const CanvasGeometry& geometry) const;
  SelectionPart selectionPartAt(ViewPoint at, const CanvasGeometry& geometry) const;
  // The move and resize cursors over the selection, and the tool's again off it.
  void showSelectionCursor(const ViewMouseEvent& event, const CanvasGeometry& geometry);
  // The release of a handle: the selection resampled once to the dragged size, from its
  // pixels as they were before the drag.
  void completeSelectionResize();
  // The Edit menu's selection commands, Attributes, Clear Image and Crop; false for others.
  bool runSelectionCommand(CommandId id);
  // Paste and Paste From make the rectangle selection the current tool as the picture comes.
  void selectRectangleTool();
  void changeZoom(int32_t shift);
  // Sets the window's title from the file name and the unsaved changes, when they changed.
  void showTitle();
  void destroy();
  MenuEntry* findItem(CommandId id);
  // ToolPanelHost
  int32_t zoomShift() const override { return document_.zoomShift(); }
  // The paste-mode cells: a selection that floats is shown in the new mode at once.
  void onPasteModeChanged() override;

  Platform& platform_;
  AppState state_;
  ImageDocument document_;
  ScrollView view_;
  StatusBar status_;
  MenuState menuState_;
  ImageCommands imageCommands_;
  FileCommands fileCommands_;
  SelectionCommands selectionCommands_;
  std::vector<MenuEntry> menu_;
  std::string title_;
  FrameLayout layout_;
  int32_t clientWidth_ = 0, clientHeight_ = 0, statusHeight_ = 0;
  int32_t canvasWidth_ = 100, canvasHeight_ = 100;
  bool copyToSelection_ = false;
  bool destroyed_ = false;
  // The cursor shown over the floating selection; none while the tool's own is shown.
  std::optional<CanvasCursor> selectionCursor_;
  ToolEnvironment toolEnv_;
  Artwork artwork_;
  ToolPanel toolPanel_;
  PaletteBar paletteBar_;
  std::mutex queueMutex_;
  std::deque<PostedMessage> queue_;
  // After the queue, which its worker posts to when it ends, so that the worker ends first.
  BackgroundWork longWork_;
  // Where the commands send long work; the composers write on the worker whenever there is one.
  LongWorkPlace longWorkPlace_;
  bool longWorkShown_ = false;
  // Last, so that a tool's helper thread, which may still post, ends before the queue goes.
  Canvas canvas_;
};

}  // namespace pict
