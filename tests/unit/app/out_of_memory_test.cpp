// Commands swept with a failing allocation: for n = 1, 2, ... the nth large allocation of the
// command throws, until the command gets through. Every failure must end in the one message and
// leave the image, its history and its file exactly as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

#include "app/dialogs/color_adjustment_dialog.h"
#include "app/main_frame.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "support/failing_allocation.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"
#include "support/test_directory.h"
#include "unit/formats/png/png_builder.h"

namespace pict {
namespace {

namespace fs = std::filesystem;

// Larger than the bookkeeping, smaller than any picture buffer here.
constexpr size_t kLarge = 64 * 1024;
// Small enough for what the history keeps of a tool's stroke or a selection's rectangle.
constexpr size_t kSmall = 256;

struct DocumentSnapshot {
  Bitmap32 committed, surface;
  BitmapInfoHeader info;
  int undoCount, redoCount;
  uint64_t stateId;
  std::string fileName;
  uint16_t fileBitDepth;
  bool operator==(const DocumentSnapshot&) const = default;
};

DocumentSnapshot Take(const ImageDocument& d) {
  return {d.committed(),
          d.surface(),
          d.info(),
          d.history().undoCount(),
          d.history().redoCount(),
          d.history().currentStateId(),
          d.fileName(),
          d.fileBitDepth()};
}

Bitmap32 Noise(int32_t w, int32_t h) {
  Bitmap32 b(w, h);
  for (size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = (i * 2654435761u) & 0xFFFFFF;
  return b;
}

// Draws one dot between press and release, committing it as one history step.
struct DotTool : Tool {
  void press(ToolEnvironment& env, const PointerEvent&) override { env.setCapture(true); }
  void move(ToolEnvironment&, const PointerEvent&) override {}
  void release(ToolEnvironment& env, const PointerEvent& e) override {
    env.commitEdit();
    env.surface().at(e.x, e.y) = 0x00ABCDEF;
    const PixelRect dot{e.x, e.y, e.x + 1, e.y + 1};
    env.refreshZoomedView(dot);
    env.commitSurface(dot);
    env.setCapture(false);
  }
  void cancel(ToolEnvironment& env) override { env.setCapture(false); }
};

class OutOfMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFrame(frame);
    frame.document().replaceImage(Noise(300, 200));
    frame.postViewRefresh();  // the view shows the whole picture from here on
    frame.pumpMessages();
  }
  // Runs `command` with its nth large allocation failing, for n = 1, 2, ... until it runs
  // through; returns how many runs failed.
  int SweepUntilItSucceeds(const std::function<void()>& command, const std::string& message,
                           size_t minBytes = kLarge) {
    for (int n = 1; n < 100; ++n) {
      const DocumentSnapshot before = Take(frame.document());
      const size_t shown = platform.messages.size();
      bool failed = false;
      {
        testing::AllocationFailureScope failing(n, minBytes);
        command();
        failed = testing::AllocationFailed();
      }
      frame.pumpMessages();
      if (!failed) return n - 1;
      EXPECT_TRUE(Take(frame.document()) == before) << "allocation " << n;
      EXPECT_EQ(frame.document().committed(), std::as_const(frame.document()).surface())
          << "allocation " << n;
      EXPECT_EQ(platform.messages.size(), shown + 1) << "allocation " << n;
      if (platform.messages.size() > shown) {
        EXPECT_EQ(platform.messages.back().text, message);
      }
    }
    ADD_FAILURE() << "the command never got through";
    return 0;
  }
  void Run(CommandId id) {
    frame.dispatchCommand(id);
    frame.pumpMessages();
  }

  testing::TestDirectory folder{"pict-oom-"};
  const fs::path& dir = folder.path();
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

TEST_F(OutOfMemoryTest, ImageCommandsFailWholeOrNotAtAll) {
  for (CommandId id : {CommandId::Negative, CommandId::Rotate90, CommandId::Rotate180,
                       CommandId::FlipHorizontal, CommandId::EdgeDetection}) {
    const Bitmap32 before = frame.document().committed();
    const int failures = SweepUntilItSucceeds([&] { Run(id); }, std::string(kOutOfMemoryText));
    EXPECT_GE(failures, 1) << static_cast<int>(id);
    EXPECT_NE(frame.document().committed(), before) << static_cast<int>(id);
    EXPECT_EQ(frame.document().committed(), std::as_const(frame.document()).surface());
  }
}

TEST_F(OutOfMemoryTest, ColourAdjustmentConfirmedWithoutRoomForItsStep) {
  const Bitmap32 before = frame.document().committed();
  const int failures = SweepUntilItSucceeds(
      [&] {
        platform.dialogScripts["COLORADJUSTMENT"].push_back([](testing::FakeDialog& d) {
          d.type(kAdjustmentTextIdBase, "40.00000");
          d.click(kIdOk);
        });
        Run(CommandId::ColorAdjustment);
      },
      std::string(kOutOfMemoryText));
  EXPECT_GE(failures, 1);
  EXPECT_NE(frame.document().committed(), before);
}

// The history swaps its pixels with the picture's: Undo and Repeat allocate nothing, even
// across a change of size, so they cannot run out of memory.
TEST_F(OutOfMemoryTest, UndoAndRepeatAcrossASizeChangeAllocateNothing) {
  Run(CommandId::Rotate90);
  ASSERT_EQ(frame.document().width(), 200);
  EXPECT_EQ(SweepUntilItSucceeds([&] { Run(CommandId::Undo); }, std::string(kOutOfMemoryText)), 0);
  EXPECT_EQ(frame.document().width(), 300);
  EXPECT_EQ(SweepUntilItSucceeds([&] { Run(CommandId::Repeat); }, std::string(kOutOfMemoryText)),
            0);
  EXPECT_EQ(frame.document().width(), 200);
}

TEST_F(OutOfMemoryTest, OpeningNamesTheFileOnce) {
  const std::string path = (dir / "big.bmp").string();
  ASSERT_TRUE(WriteFileAtomically(path, EncodeBmp(Noise(256, 256), 24)->bytes).ok());
  const int failures = SweepUntilItSucceeds(
      [&] { frame.files().openImageByName(path); },
      "Pictorine cannot open \"" + path + "\".\n\n" + std::string(kOutOfMemoryText));
  EXPECT_GE(failures, 1);
  EXPECT_EQ(frame.document().width(), 256);
  EXPECT_EQ(frame.document().fileName(), path);
}

// A picture within the size limit that the machine has no room for: its first whole-picture
// buffer is refused, as it would be by a kernel out of memory, and nothing else changes.
TEST_F(OutOfMemoryTest, APictureAtTheSizeLimitWithoutRoomForItChangesNothing) {
  const std::string path = (dir / "limit.png").string();
  ASSERT_TRUE(WriteFileAtomically(path, testing::BlackOneBitPng(16384, 16384)).ok());
  const DocumentSnapshot before = Take(frame.document());
  {
    testing::AllocationFailureScope failing(1, size_t{512} << 20);
    frame.files().openImageByName(path);
    EXPECT_TRUE(testing::AllocationFailed());
  }
  frame.pumpMessages();
  EXPECT_TRUE(Take(frame.document()) == before);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Pictorine cannot open \"" + path + "\".\n\n" + std::string(kOutOfMemoryText));
}

TEST_F(OutOfMemoryTest, SavingLeavesTheFileOnDiskAsItWas) {
  const std::string path = (dir / "kept.bmp").string();
  const ByteBuffer old = EncodeBmp(Noise(5, 5), 24)->bytes;
  ASSERT_TRUE(WriteFileAtomically(path, old).ok());
  const int failures = SweepUntilItSucceeds(
      [&] {
        platform.saveAnswers.push_back(FileDialogResult{path, 1});
        Run(CommandId::SaveAs);
        if (testing::AllocationFailed()) {
          EXPECT_EQ(ReadWholeFile(path).value(), old);
        }
      },
      std::string(kOutOfMemoryText));
  EXPECT_GE(failures, 1);
  EXPECT_EQ(ReadWholeFile(path).value().size(), 54u + 300u * 200u * 4u);  // 32 bits a pixel
}

TEST_F(OutOfMemoryTest, AToolsCommitThatCannotBeMadeCancelsTheEdit) {
  frame.setTool(std::make_unique<DotTool>());
  const int failures = SweepUntilItSucceeds(
      [&] {
        ViewMouseEvent e;
        e.x = e.y = 13;  // image pixel (10, 10)
        e.button = MouseButton::Left;
        e.action = MouseAction::Press;
        frame.onCanvasMouse(e);
        e.action = MouseAction::Release;
        frame.onCanvasMouse(e);
        if (testing::AllocationFailed()) {
          EXPECT_FALSE(frame.canvasCaptured());
        }
      },
      std::string(kOutOfMemoryText), kSmall);
  EXPECT_GE(failures, 1);
  EXPECT_EQ(frame.document().committed().at(10, 10), 0x00ABCDEFu);
}

// A tool whose press cannot start its worker thread, as the spray's may not.
struct ThreadStartingTool : Tool {
  std::errc failure;
  int cancels = 0;
  explicit ThreadStartingTool(std::errc e) : failure(e) {}
  void press(ToolEnvironment& env, const PointerEvent&) override {
    env.setCapture(true);
    throw std::system_error(std::make_error_code(failure));
  }
  void move(ToolEnvironment&, const PointerEvent&) override {}
  void release(ToolEnvironment&, const PointerEvent&) override {}
  void cancel(ToolEnvironment& env) override {
    ++cancels;
    env.setCapture(false);
  }
};

TEST_F(OutOfMemoryTest, AThreadThatCannotStartEndsTheEditWithAMessage) {
  const struct {
    std::errc failure;
    std::string message;
  } cases[] = {{std::errc::resource_unavailable_try_again, std::string(kOutOfMemoryText)},
               {std::errc::permission_denied, "Permission denied."}};
  for (const auto& c : cases) {
    auto owned = std::make_unique<ThreadStartingTool>(c.failure);
    ThreadStartingTool* tool = owned.get();
    frame.setTool(std::move(owned));
    const DocumentSnapshot before = Take(frame.document());
    ViewMouseEvent e;
    e.x = e.y = 13;
    e.button = MouseButton::Left;
    e.action = MouseAction::Press;
    frame.onCanvasMouse(e);
    EXPECT_EQ(tool->cancels, 1);
    EXPECT_FALSE(frame.canvasCaptured());
    EXPECT_TRUE(Take(frame.document()) == before);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text, c.message);
  }
}

TEST_F(OutOfMemoryTest, SelectionCommandsFailWholeOrNotAtAll) {
  ImageDocument& doc = frame.document();
  const std::string message(kOutOfMemoryText);
  // Finishing a moved selection: the paste-back is one step or none.
  doc.liftSelection({10, 10, 110, 90}, LiftSource::Image);
  doc.beginSelectionDrag(10, 10);
  doc.dragSelectionTo(40, 30);
  doc.endSelectionDrag();
  EXPECT_GE(SweepUntilItSucceeds([&] { frame.dropFloatingSelection(); }, message, kSmall), 1);
  EXPECT_FALSE(doc.hasSelection());
  // Clear of an unmoved rectangle fills its hole as one step or not at all.
  doc.liftSelection({0, 0, 100, 100}, LiftSource::Image);
  EXPECT_GE(SweepUntilItSucceeds([&] { Run(CommandId::clearSelection); }, message, kSmall), 1);
  EXPECT_EQ(doc.committed().at(50, 50), 0x00FFFFFFu);
  doc.liftSelection({0, 0, 200, 100}, LiftSource::Image);
  EXPECT_GE(SweepUntilItSucceeds([&] { Run(CommandId::Crop); }, message), 1);
  EXPECT_EQ(doc.width(), 200);
  platform.dialogScripts["ATTRIBUTES"].assign(20, [](testing::FakeDialog& d) {
    d.type(3072, "400");
    d.click(kIdOk);
  });
  EXPECT_GE(SweepUntilItSucceeds([&] { Run(CommandId::Attributes); }, message), 1);
  EXPECT_EQ(doc.width(), 400);
  EXPECT_GE(SweepUntilItSucceeds([&] { Run(CommandId::ClearImage); }, message), 1);
}

TEST_F(OutOfMemoryTest, EveryPaintingToolFailsWholeOrNotAtAll) {
  for (ToolId tool : {ToolId::Line, ToolId::Ellipse, ToolId::Rectangle, ToolId::RoundedRectangle,
                      ToolId::Polygon, ToolId::Brush, ToolId::Fill, ToolId::Spray}) {
    SCOPED_TRACE(static_cast<int>(tool));
    // A fresh picture: the tool's first drawing needs a surface of its own.
    frame.document().replaceImage(Noise(300, 200));
    frame.state().toolState.tool = tool;
    frame.state().toolState.fillStyle = FillStyle::Same;
    frame.onToolChanged();
    const int failures = SweepUntilItSucceeds(
        [&] {
          // A user who is told the edit failed starts again: the rest of the gesture would
          // begin a new polygon rather than go on with the one that was dropped.
          ViewMouseEvent e;
          e.button = MouseButton::Left;
          const auto send = [&](MouseAction action, int32_t x, int32_t y) {
            if (testing::AllocationFailed()) return;
            e.action = action;
            e.x = x;
            e.y = y;
            frame.onCanvasMouse(e);
          };
          send(MouseAction::Press, 13, 13);
          send(MouseAction::Move, 250, 150);
          send(MouseAction::Release, 250, 150);
          if (tool == ToolId::Polygon) {
            // A third vertex, then a click on the first one closes it.
            send(MouseAction::Press, 250, 13);
            send(MouseAction::Release, 250, 13);
            send(MouseAction::Press, 13, 13);
          }
          EXPECT_FALSE(frame.canvasCaptured());
        },
        std::string(kOutOfMemoryText));
    EXPECT_GE(failures, 1);
    EXPECT_EQ(frame.document().history().undoCount(), 1);
  }
}

}  // namespace
}  // namespace pict
