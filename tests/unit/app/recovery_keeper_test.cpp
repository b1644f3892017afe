// Crash recovery without a window: the copy follows the unsaved changes at most every ten
// seconds and goes once they are saved or given up; at start the newest copy of a window no
// longer running is offered once, restored as an unsaved picture or deleted; a live window's
// copy is left alone, and damaged copies and an unwritable folder cost nothing but the copy.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/recovery/recovery_keeper.h"
#include "app/recovery/recovery_writer.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/load_picture.h"
#include "support/failing_allocation.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"
#include "support/test_directory.h"
#include "support/thread_start_failures.h"

namespace pict {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

Bitmap32 Noise(int32_t w, int32_t h) {
  Bitmap32 b(w, h);
  for (size_t i = 0; i < b.pixels.size(); ++i)
    b.pixels[i] = static_cast<uint32_t>(i * 2654435761u) >> 8;
  return b;
}

class RecoveryKeeperTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFrame(frame); }

  void Edit(uint32_t colour) {
    Operand op = frame.document().selectOperand();
    op.pixels->at(0, 0) = colour;
    frame.document().finishOperandInPlace(op);
    frame.pumpMessages();
  }
  void Tick(std::chrono::seconds at) {
    keeper->tick(start + at);
    keeper->waitForWriter();
  }
  // The folder's files, by name.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& e : fs::directory_iterator(folder, ignored))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  RecoveryCopy CopyOnDisk() const {
    auto bytes = ReadWholeFile(keeper->folder().copyPath());
    EXPECT_TRUE(bytes.ok());
    auto copy = DecodeRecoveryCopy(bytes.value());
    EXPECT_TRUE(copy.ok());
    return std::move(copy.value());
  }
  // The copy of a window that ended without removing it: no lock file beside it.
  std::string WriteOrphan(const std::string& id, const Bitmap32& picture,
                          const RecoveryFacts& facts) {
    fs::create_directories(folder);
    const std::string path = folder + "/" + id + ".copy";
    EXPECT_TRUE(WriteFileAtomically(path, EncodeRecoveryCopy(picture, facts)).ok());
    return path;
  }
  std::string WriteBmp24(const std::string& name, const Bitmap32& picture) {
    const std::string path = (dir.path() / name).string();
    EXPECT_TRUE(WriteFileAtomically(path, EncodeBmp(picture, 24)->bytes).ok());
    return path;
  }

  testing::TestDirectory dir{"pict-recovery-"};
  const std::string folder = (dir.path() / "state/pictorine/recovery").string();
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
  std::unique_ptr<RecoveryKeeper> keeper =
      std::make_unique<RecoveryKeeper>(frame, platform, folder);
  const RecoveryKeeper::Clock::time_point start = RecoveryKeeper::Clock::now();
};

TEST_F(RecoveryKeeperTest, CopyFollowsTheChangesAtMostEveryTenSecondsUntilSaved) {
  Tick(0s);
  EXPECT_TRUE(Files().empty());  // nothing unsaved, nothing written, not even the folder

  Edit(0x00112233);
  Tick(1s);
  EXPECT_EQ(CopyOnDisk().picture, frame.document().committed());
  EXPECT_EQ(CopyOnDisk().facts, (RecoveryFacts{"", SaveFormat::Bitmap32, 24, 0, 0}));
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);  // the pictures are the user's alone

  Edit(0x00445566);
  Tick(10s);  // nine seconds after the last copy: not yet
  EXPECT_EQ(CopyOnDisk().picture.at(0, 0), 0x00112233u);
  Tick(11s);
  EXPECT_EQ(CopyOnDisk().picture.at(0, 0), 0x00445566u);

  const std::string saved = (dir.path() / "saved.png").string();
  platform.saveAnswers.push_back(FileDialogResult{saved, static_cast<int>(SaveFormat::Png)});
  frame.dispatchCommand(CommandId::SaveAs);
  Tick(12s);
  EXPECT_FALSE(fs::exists(keeper->folder().copyPath()));

  // A later edit of the saved picture is kept under its name and format.
  Edit(0x00778899);
  Tick(30s);
  EXPECT_EQ(CopyOnDisk().facts,
            (RecoveryFacts{saved, SaveFormat::Png, frame.document().fileBitDepth(), 0, 0}));
}

TEST_F(RecoveryKeeperTest, NoCopyIsTakenWhileAToolHoldsTheCanvas) {
  Edit(0x00112233);
  frame.toolEnvironment().setCapture(true);  // a stroke in progress
  Tick(0s);
  EXPECT_FALSE(fs::exists(keeper->folder().copyPath()));
  frame.toolEnvironment().setCapture(false);
  Tick(1s);
  EXPECT_EQ(CopyOnDisk().picture.at(0, 0), 0x00112233u);
}

TEST(RecoveryFolderTest, DefaultPathFollowsTheStateHome) {
  struct Case {
    const char* stateHome;  // nullptr: unset
    const char* home;
    std::string expected;
  };
  const Case cases[] = {
      {"/xdg/state/", "/home/u", "/xdg/state/pictorine/recovery"},
      {"relative/state", "/home/u", "/home/u/.local/state/pictorine/recovery"},  // ignored
      {nullptr, "/home/u", "/home/u/.local/state/pictorine/recovery"},
      {nullptr, nullptr, ""},
  };
  const std::string savedState = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    c.stateHome ? ::setenv("XDG_STATE_HOME", c.stateHome, 1) : ::unsetenv("XDG_STATE_HOME");
    c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
    EXPECT_EQ(RecoveryFolder::DefaultPath(), c.expected) << (c.stateHome ? c.stateHome : "unset");
  }
  savedState.empty() ? ::unsetenv("XDG_STATE_HOME")
                     : ::setenv("XDG_STATE_HOME", savedState.c_str(), 1);
  ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(RecoveryKeeperTest, CopyGoesWhenTheChangesAreGivenUp) {
  const std::string other = WriteBmp24("other.bmp", Noise(4, 3));
  Edit(0x00112233);
  Tick(0s);
  ASSERT_TRUE(fs::exists(keeper->folder().copyPath()));
  platform.messageAnswers.push_back(MessageBoxAnswer::No);  // do not save before opening
  frame.openDroppedFile(other);
  Tick(1s);
  EXPECT_FALSE(fs::exists(keeper->folder().copyPath()));

  // Closing the window after No: the copy and the lock file go with the keeper.
  Edit(0x00445566);
  Tick(20s);
  ASSERT_TRUE(fs::exists(keeper->folder().copyPath()));
  platform.messageAnswers.push_back(MessageBoxAnswer::No);
  frame.close();
  ASSERT_TRUE(frame.destroyed());
  keeper.reset();
  EXPECT_TRUE(Files().empty());
}

TEST_F(RecoveryKeeperTest, WindowThatEndsWithoutClosingLeavesItsCopy) {
  Edit(0x00112233);
  Tick(0s);
  const std::string copy = keeper->folder().copyPath();
  keeper.reset();  // as when the session ends the program without a close
  EXPECT_TRUE(fs::exists(copy));
}

TEST_F(RecoveryKeeperTest, YesRestoresTheNewestCopyAsAnUnsavedPicture) {
  const Bitmap32 older = Noise(3, 3), newer = Noise(6, 4);
  const std::string target = (dir.path() / "cursor.cur").string();
  const std::string olderPath = WriteOrphan("1-aa", older, {"", SaveFormat::Bitmap32, 24, 0, 0});
  const std::string newerPath =
      WriteOrphan("2-bb", newer, {target, SaveFormat::Bitmap24, 32, 5, 6});
  fs::last_write_time(olderPath, fs::last_write_time(newerPath) - 1h);

  platform.messageAnswers.push_back(MessageBoxAnswer::Yes);
  keeper->offerRestore();
  frame.pumpMessages();
  ASSERT_EQ(platform.messages.size(), 1u);  // one question, about the newest
  EXPECT_EQ(platform.messages[0].text,
            "Pictorine was closed without saving \"cursor.cur\". Restore the unsaved picture?");
  EXPECT_EQ(frame.document().committed(), newer);
  EXPECT_EQ(frame.document().fileName(), target);
  EXPECT_EQ(frame.document().fileBitDepth(), 32);
  EXPECT_EQ(frame.statusBar().text(0), "\t6 x 4 x 32 BPP");
  EXPECT_EQ(frame.files().documentSaveFormat(), SaveFormat::Bitmap24);
  EXPECT_EQ(frame.state().toolState.hotSpotX, 5);
  EXPECT_TRUE(frame.files().modified());
  EXPECT_EQ(frame.menuState().saveGreyed, kMfEnabled);
  // The copy became this window's own; the older one waits for the next start.
  EXPECT_FALSE(fs::exists(newerPath));
  EXPECT_TRUE(fs::exists(olderPath));
  EXPECT_TRUE(fs::exists(keeper->folder().copyPath()));

  // Save writes it where and as the lost window would have, and the copy goes.
  frame.dispatchCommand(CommandId::Save);
  auto bytes = ReadWholeFile(target);
  ASSERT_TRUE(bytes.ok());
  EXPECT_EQ(bytes.value()[28], 24);  // a 24-bit BMP, under the cursor's name
  EXPECT_EQ(LoadPicture(bytes.value(), 0).value().pixels, newer);
  EXPECT_FALSE(frame.files().modified());
  Tick(1s);
  EXPECT_FALSE(fs::exists(keeper->folder().copyPath()));
}

TEST_F(RecoveryKeeperTest, NoDeletesTheCopyAndKeepsThePicture) {
  const std::string path = WriteOrphan("1-aa", Noise(3, 3), {});
  platform.messageAnswers.push_back(MessageBoxAnswer::No);
  keeper->offerRestore();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Pictorine was closed without saving \"Untitled\". Restore the unsaved picture?");
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(frame.document().width(), 100);
  EXPECT_FALSE(frame.files().modified());
  keeper->offerRestore();  // nothing left to ask about
  EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(RecoveryKeeperTest, RunningWindowsCopyIsNotOffered) {
  auto running = std::make_unique<RecoveryFolder>(folder);
  ASSERT_TRUE(running->write(EncodeRecoveryCopy(Noise(2, 2), {})).ok());
  keeper->offerRestore();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(fs::exists(running->copyPath()));

  // Its process ends without removing the copy: the kernel lets go of the lock.
  running.reset();
  platform.messageAnswers.push_back(MessageBoxAnswer::Yes);
  keeper->offerRestore();
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(frame.document().committed(), Noise(2, 2));
}

TEST_F(RecoveryKeeperTest, DamagedCopiesAndStaleLocksGoWithoutAQuestion) {
  const std::string cut = WriteOrphan("1-aa", Noise(3, 3), {});
  fs::resize_file(cut, fs::file_size(cut) - 1);
  { std::ofstream(folder + "/2-bb.copy") << "not a copy"; }
  { std::ofstream(folder + "/3-cc.lock"); }  // a window that ended before its first copy
  const std::string good = WriteOrphan("4-dd", Noise(5, 5), {});
  for (const char* name : {"1-aa.copy", "2-bb.copy"})  // the damaged ones are the newest
    fs::last_write_time(folder + "/" + name, fs::last_write_time(good) + 1h);

  // Each start claims the newest copy: damaged ones are deleted unasked, until a good one.
  for (int start = 0; start < 2; ++start) keeper->offerRestore();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(Files(), std::vector<std::string>{"4-dd.copy"});
  platform.messageAnswers.push_back(MessageBoxAnswer::No);
  keeper->offerRestore();
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(frame.document().width(), 100);
}

TEST_F(RecoveryKeeperTest, UnwritableFolderCostsOnlyTheCopy) {
  { std::ofstream((dir.path() / "state").string()) << "a file where the folder should be"; }
  Edit(0x00112233);
  Tick(0s);
  Edit(0x00445566);
  Tick(20s);
  EXPECT_TRUE(platform.messages.empty());
  keeper->offerRestore();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(frame.document().committed().at(0, 0), 0x00445566u);
}

// Without a thread to write with, for want of threads or of memory, the request is dropped: the
// window goes on without a copy, and neither the shutdown nor a restore waits for it.
TEST(RecoveryWriterTest, ARequestWithoutAThreadIsDroppedAndTheNextOneIsCarriedOut) {
  for (const bool noMemory : {false, true}) {
    SCOPED_TRACE(noMemory ? "no memory" : "no thread");
    const testing::TestDirectory dir("pict-recovery-writer-");
    RecoveryFolder folder((dir.path() / "recovery").string());
    RecoveryWriter writer(folder);
    ByteBuffer bytes(16, 7);
    {
      const ScopedThreadStartFailures noThread(noMemory ? 0 : 1);
      const testing::AllocationFailureScope noRoom(noMemory ? 1 : 0, 0);
      ASSERT_NO_THROW(writer.write(std::move(bytes)));
    }
    writer.waitUntilIdle();
    EXPECT_FALSE(fs::exists(folder.copyPath()));
    writer.write(ByteBuffer(16, 7));
    writer.waitUntilIdle();
    EXPECT_TRUE(fs::exists(folder.copyPath()));
  }
}

}  // namespace
}  // namespace pict
