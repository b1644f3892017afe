#pragma once
// The program behind the main window: start-up state, the frame's layout, the message queue,
// the command dispatcher and menu state, the status bar and the view. The front end forwards
// window events here and paints from the state it exposes; tests drive it the same way.

#include <deque>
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
#include "document/image_document.h"
#include "document/scroll_view.h"
#include "document/window_environment.h"
#include "platform/platform.h"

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
  // Delivers every posted message, including those posted while delivering.
  void pumpMessages();

  // Window events.
  void onFrameResized(int32_t clientWidth, int32_t clientHeight, int32_t statusHeight);
  void onScroll(ScrollBarKind bar, ScrollCode code, int32_t thumbPosition);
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
  enum class MessageKind { FrameRefresh, ViewRefresh, ShowZoomedView, StatusSetParts, StatusSetText };
  struct PostedMessage {
    MessageKind kind;
    int part = 0;
    std::string text;
  };

  void post(PostedMessage message);
  void deliver(const PostedMessage& message);
  void layoutChildren();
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
  std::deque<PostedMessage> queue_;
};

}  // namespace pict
