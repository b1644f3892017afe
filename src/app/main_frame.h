#pragma once
// The program behind the main window: start-up state, the frame's layout, the message queue,
// the command dispatcher and menu state, the status bar and the view. The front end forwards
// window events here and paints from the state it exposes; tests drive it the same way.

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "app/command_ids.h"
#include "app/file_commands.h"
#include "app/frame_layout.h"
#include "app/image_commands.h"
#include "app/menu_state.h"
#include "app/status_bar.h"
#include "app/view_mouse_event.h"
#include "document/image_document.h"
#include "document/scroll_view.h"
#include "document/window_environment.h"
#include "platform/platform.h"
#include "tools/canvas.h"
#include "tools/tool.h"
#include "tools/tool_environment.h"

namespace pict {

// The view's client edge takes two pixels on each side.
constexpr int32_t kViewBorder = 2;

class MainFrame : public WindowEnvironment {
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
  // Abandons the current tool's edit in progress (Escape).
  void cancelCanvasEdit();
  // Makes `tool` current; the previous one's edit in progress is cancelled first.
  void setTool(std::unique_ptr<Tool> tool);
  // The tool panel changed ToolState::tool: any drag is cancelled and that tool installed.
  void onToolChanged();
  // The tools' own state between events (the drag record, the capture, the region mode).
  ToolEnvironment& toolEnvironment() { return toolEnv_; }
  bool canvasCaptured() const { return toolEnv_.captured(); }
  void dispatchCommand(CommandId id);
  void updateMenu(PopupId popup);
  // The window's close box, Alt+F4 and "E&xit".
  void close();

  AppState& state() { return state_; }
  ImageDocument& document() { return document_; }
  ScrollView& view() { return view_; }
  const StatusBar& statusBar() const { return status_; }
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

 private:
  enum class MessageKind {
    FrameRefresh,
    ViewRefresh,
    ShowZoomedView,
    StatusSetParts,
    StatusSetText,
    ToolWork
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
  void deliver(const PostedMessage& message);
  void layoutChildren();
  void runCommand(CommandId id);
  void undoOrRepeat(CommandId id);
  void changeZoom(uint32_t shift);
  void destroy();
  MenuEntry* findItem(CommandId id);

  Platform& platform_;
  AppState state_;
  ImageDocument document_;
  ScrollView view_;
  StatusBar status_;
  MenuState menuState_;
  ImageCommands imageCommands_;
  FileCommands fileCommands_;
  std::vector<MenuEntry> menu_;
  FrameLayout layout_;
  int32_t clientWidth_ = 0, clientHeight_ = 0, statusHeight_ = 0;
  int32_t canvasWidth_ = 100, canvasHeight_ = 100;
  bool copyToSelection_ = false;
  bool destroyed_ = false;
  ToolEnvironment toolEnv_;
  std::mutex queueMutex_;
  std::deque<PostedMessage> queue_;
  // Last, so that a tool's helper thread, which may still post, ends before the queue goes.
  Canvas canvas_;
};

}  // namespace pict
