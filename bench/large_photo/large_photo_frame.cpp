// The window's document, history and commands on one large photo, without the screen: open it,
// draw five one-pixel lines across it, undo them, resize to 50 % and save as PNG, each step as
// the window runs it (the commands' dialogs answered as a user would). Prints each step's wall
// time and the process's resident memory after it, and its peak.
//   bench_large_photo_frame PHOTO OUTPUT.png

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "app/dialogs/resize_dialog.h"
#include "app/main_frame.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"

namespace {

using namespace pict;

// VmRSS and VmHWM from /proc/self/status, in MiB.
double StatusMiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024.0;  // in kB
  }
  return 0;
}

void Step(const char* what, const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%-28s %8.2f s %8.0f MiB resident\n", what, took.count(), StatusMiB("VmRSS:"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_large_photo_frame PHOTO OUTPUT.png\n");
    return 2;
  }
  const std::string photo = argv[1];
  const std::string output = argv[2];
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
  testing::StartFrame(frame);
  Step("open", [&] { frame.files().openImageByName(photo); });
  const int32_t width = frame.document().width();
  const int32_t height = frame.document().height();
  if (width <= 1 || platform.messages.size() > 0) {
    std::fprintf(stderr, "the photo did not open: %s\n",
                 platform.messages.empty() ? "" : platform.messages.back().text.c_str());
    return 1;
  }
  frame.state().toolState.tool = ToolId::Line;
  frame.onToolChanged();
  Step("5 lines", [&] {
    // Inside the 800 x 600 view at 100 %: the canvas shows the photo's top-left corner.
    for (int i = 0; i < 5; ++i) {
      testing::CanvasMouse(frame, MouseAction::Press, 10 + 20 * i, 10);
      testing::CanvasMouse(frame, MouseAction::Move, 300 + 20 * i, 400);
      testing::CanvasMouse(frame, MouseAction::Release, 300 + 20 * i, 400);
    }
  });
  Step("undo 5", [&] {
    for (int i = 0; i < 5; ++i) frame.dispatchCommand(CommandId::Undo);
    frame.pumpMessages();
  });
  Step("resize 50 %", [&] {
    platform.dialogScripts["RESIZE"].push_back([&](testing::FakeDialog& d) {
      d.type(kResizeWidthEdit, std::to_string(width / 2));
      d.type(kResizeHeightEdit, std::to_string(height / 2));
      d.click(kIdOk);
    });
    frame.dispatchCommand(CommandId::Resize);
    frame.pumpMessages();
  });
  Step("save PNG", [&] {
    platform.saveAnswers.push_back(FileDialogResult{output, static_cast<int>(SaveFormat::Png)});
    frame.dispatchCommand(CommandId::SaveAs);
    frame.pumpMessages();
  });
  if (!platform.messages.empty()) {
    std::fprintf(stderr, "%s\n", platform.messages.back().text.c_str());
    return 1;
  }
  std::printf("%d x %d -> %d x %d, peak %.0f MiB resident\n", width, height,
              frame.document().width(), frame.document().height(), StatusMiB("VmHWM:"));
  return 0;
}
