// Long work on the worker: its result commits only on the interface thread and only when
// complete; a cancel or a failure leaves the document and its history as they were; and while
// it runs the commands and tools that would touch the document wait, greyed.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>

#include "app/background_work.h"
#include "app/clipboard_exchange.h"
#include "app/dialogs/file_count_dialog.h"
#include "app/main_frame.h"
#include "core/file_io.h"
#include "core/grouped_number.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/ico/icon_writer.h"
#include "formats/png/png_writer.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"
#include "support/test_directory.h"

namespace pict {
namespace {

TEST(BackgroundWorkTest, CommitsOnTheCallingThreadOnlyWhenCompleteAndNotCancelled) {
  // The callback given to BackgroundWork may run on the worker thread, so its counter is atomic.
  // It has to have run once by the time wait() returns, before finish() is called.
  std::atomic<int> ended{0};
  BackgroundWork work([&] { ++ended; });
  int committed = 0;
  std::thread::id committedOn;
  // Two stages: the outer lambda is the work itself, and the Commit it returns holds what must run
  // on the interface thread. Only that inner lambda touches the two plain variables, so they need
  // no lock.
  work.start("Counting", [&] {
    return BackgroundWork::Commit([&] {
      ++committed;
      committedOn = std::this_thread::get_id();
    });
  });
  // The work is so short that it may have ended already, so this holds only if busy() stays true
  // up to finish().
  EXPECT_TRUE(work.busy());
  EXPECT_EQ(work.what(), "Counting");
  work.wait();
  EXPECT_EQ(ended.load(), 1);
  EXPECT_EQ(committed, 0);  // nothing commits until the interface thread finishes the work
  work.finish();
  EXPECT_EQ(committed, 1);
  EXPECT_EQ(committedOn, std::this_thread::get_id());
  EXPECT_FALSE(work.busy());

  // Cancelled after it completed, but before the commit: the result is still dropped.
  work.start("Counting", [&] { return BackgroundWork::Commit([&] { ++committed; }); });
  // Waiting first fixes the order: without it the cancel could land before the work had returned
  // its Commit, and the drop of a finished result would go untested.
  work.wait();
  work.cancel();
  work.finish();
  EXPECT_EQ(committed, 1);
  EXPECT_FALSE(work.busy());
}

TEST(BackgroundWorkTest, ACancelStopsRunningWorkAtItsNextPoll) {
  BackgroundWork work([] {});
  std::atomic<bool> running{false};
  bool committed = false;
  work.start("Spinning", [&] {
    running = true;
    // The deadline keeps a missed cancel from hanging the test. The loop ignores whatever
    // PollCancellation() returns, so a cancel must leave the lambda from inside that call;
    // otherwise the work spins for about 20 seconds and breaks the limit of 10 set on wait()
    // below.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) PollCancellation();
    return BackgroundWork::Commit([&] { committed = true; });
  });
  while (!running) std::this_thread::yield();
  // Cancelled only after the work has reported that it runs, so that running work is stopped and
  // not work still waiting to start.
  work.cancel();
  const auto before = std::chrono::steady_clock::now();
  work.wait();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
  work.finish();
  EXPECT_FALSE(committed);
  EXPECT_FALSE(work.busy());
}

TEST(BackgroundWorkTest, AFailureOfTheWorkIsRethrownAtFinishWithTheWorkEnded) {
  BackgroundWork work([] {});
  // The return type is spelled out because a lambda that only throws would be deduced to return
  // void, which gives no Commit.
  work.start("Failing", []() -> BackgroundWork::Commit { throw std::bad_alloc(); });
  work.wait();
  // wait() returns normally although the work threw; the exception is kept and crosses to the
  // thread that calls finish(). The work counts as ended even though finish() left by a throw.
  EXPECT_THROW(work.finish(), std::bad_alloc);
  EXPECT_FALSE(work.busy());
  work.finish();  // nothing left to rethrow
}

// Gives each test a started frame with background work switched on and an unsaved 40 x 30 picture,
// and keeps the pixels, the history state and the status text to compare with afterwards.
class LongWorkFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFrame(frame);
    // Without this call a frame runs long operations at once on the calling thread, as the inline
    // frame in the first test does.
    frame.runLongWorkInBackground(0, 0);
    Bitmap32 picture(40, 30);
    // The multiplier is odd, so the low 24 bits differ for all 1200 pixels: pixel 0 gets 0 and
    // pixel 1 gets 0x3779B1. A picture that is turned, shifted or only partly written therefore
    // cannot equal the original.
    for (size_t i = 0; i < picture.pixels.size(); ++i)
      picture.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFF;
    frame.document().replaceImage(std::move(picture));
    // Pumped before the values below are taken, so that the status text is the one for this
    // picture.
    frame.pumpMessages();
    original = frame.document().committed();
    stateBefore = frame.document().history().currentStateId();
    statusBefore = frame.statusBar().text(0);
  }
  // Opening first asks about the unsaved picture.
  void Open(const std::string& path) {
    // Queued before the call, because the question comes up inside openDroppedFile(). No lets the
    // opening go ahead without saving.
    platform.messageAnswers.push_back(MessageBoxAnswer::No);
    frame.openDroppedFile(path);
  }
  // The order matters: the wait lets the worker end, and the pump then commits the result on this
  // thread. A pump alone could come while the work is still running and commit nothing.
  void Settle() {
    frame.waitForLongWork();
    frame.pumpMessages();
  }
  // Redo is not looked at, so a test may also get here by undoing its own steps: an undo brings
  // back the earlier state id, and canUndo() then shows that no further step was recorded.
  void ExpectUnchanged() {
    EXPECT_EQ(frame.document().committed(), original);
    EXPECT_EQ(frame.document().surface(), original);
    EXPECT_EQ(frame.document().history().currentStateId(), stateBefore);
    EXPECT_FALSE(frame.document().history().canUndo());
  }

  // Declared before the frame, which is built on it and uses it throughout: members are destroyed
  // in reverse order, so the platform outlives the frame.
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
  Bitmap32 original;
  uint64_t stateBefore = 0;
  std::string statusBefore;
};

TEST_F(LongWorkFrameTest, AnOperationCommitsAsOneStepOnlyOnceComplete) {
  // The same operation on the interface thread, for the pixels it must give.
  testing::ScriptedPlatform inlinePlatform;
  MainFrame inlineFrame{inlinePlatform, ScreenMetrics{}};
  testing::StartFrame(inlineFrame);
  // Handed over as a copy, since the original is still needed for the comparisons below.
  inlineFrame.document().replaceImage(Bitmap32(original));
  inlineFrame.dispatchCommand(CommandId::Rotate90);
  inlineFrame.dispatchCommand(CommandId::Emboss);
  inlineFrame.pumpMessages();

  frame.dispatchCommand(CommandId::Rotate90);
  EXPECT_TRUE(frame.longWorkRunning());
  EXPECT_EQ(frame.longWork().what(), "Rotate 90\u00b0");
  EXPECT_EQ(frame.document().committed(), original);  // the work has its own copy
  Settle();
  EXPECT_FALSE(frame.longWorkRunning());
  // The second operation can start only after Settle(), because a command on the document is
  // refused while work runs.
  frame.dispatchCommand(CommandId::Emboss);
  Settle();
  EXPECT_EQ(frame.document().committed(), inlineFrame.document().committed());
  EXPECT_EQ(frame.document().surface(), frame.document().committed());
  EXPECT_EQ(frame.statusBar().text(0), inlineFrame.statusBar().text(0));
  // Undo runs at once and not on the worker, so two can follow each other without a wait. Two are
  // enough to reach the start, so each operation was recorded as exactly one step.
  frame.dispatchCommand(CommandId::Undo);
  frame.dispatchCommand(CommandId::Undo);
  frame.pumpMessages();
  ExpectUnchanged();
}

TEST_F(LongWorkFrameTest, CancelLeavesTheDocumentAndItsHistoryAsTheyWere) {
  // One operation that changes the size, 40 x 30 to 30 x 40, and one that keeps it.
  for (const CommandId id : {CommandId::Rotate90, CommandId::Negative}) {
    frame.dispatchCommand(id);
    ASSERT_TRUE(frame.longWorkRunning());
    // The worker may already be done when the cancel arrives. The outcome is the same, because
    // nothing commits before the pump in Settle().
    frame.cancelLongWork();
    Settle();
    EXPECT_FALSE(frame.longWorkRunning());
    ExpectUnchanged();
    EXPECT_EQ(frame.statusBar().text(0), statusBefore);
  }
  // A cancel is not a failure, so no message box appears.
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(LongWorkFrameTest, WhileWorkRunsTheDocumentsCommandsAndToolsWaitGreyed) {
  // Chosen before the work starts, so that the mouse events below would draw a line if they were
  // taken.
  frame.toolPanel().pressToolButton(ToolId::Line);
  frame.pumpMessages();
  frame.dispatchCommand(CommandId::Negative);
  ASSERT_TRUE(frame.longWorkRunning());
  for (const CommandId id : {CommandId::Open, CommandId::SaveAs, CommandId::Undo,
                             CommandId::SelectAll, CommandId::Negative, CommandId::Resize})
    EXPECT_FALSE(frame.commandAvailable(id)) << static_cast<int>(id);
  for (const CommandId id : {CommandId::Zoom100, CommandId::Zoom200, CommandId::Exit})
    EXPECT_TRUE(frame.commandAvailable(id)) << static_cast<int>(id);
  // A second operation and a line are not taken.
  frame.requestCommand(CommandId::FlipHorizontal);
  // Tried through dispatchCommand() as well, so that the refusal does not rest on the check in
  // requestCommand() alone.
  frame.dispatchCommand(CommandId::FlipVertical);
  // Without a pump between them, which would let the work commit.
  for (const MouseAction action : {MouseAction::Press, MouseAction::Move, MouseAction::Release}) {
    // The line would run from image pixel 1, 1 to 20, 20, well inside the 40 x 30 picture.
    const int32_t at = action == MouseAction::Press ? 1 : 20;
    ViewMouseEvent e;
    e.action = action;
    // Turns an image pixel into a view position at 100 %: the border, the scroll offset of the
    // host and one pixel of canvas edge are added. With the host at 0, pixel 1 lies at kViewBorder
    // + 2.
    e.x = at + kViewBorder + frame.view().host.x + 1;
    e.y = at + kViewBorder + frame.view().host.y + 1;
    e.button = action == MouseAction::Move ? MouseButton::None : MouseButton::Left;
    frame.onCanvasMouse(e);
  }
  EXPECT_EQ(frame.document().committed(), original);
  Settle();
  EXPECT_TRUE(frame.commandAvailable(CommandId::Undo));
  EXPECT_TRUE(frame.commandAvailable(CommandId::Negative));
  EXPECT_TRUE(frame.commandAvailable(CommandId::SaveAs));
  // A single Undo has to lead back to the start. Had a flip or the line been taken as well, a step
  // would be left over or the pixels would differ.
  frame.dispatchCommand(CommandId::Undo);
  frame.pumpMessages();
  ExpectUnchanged();  // the negative was the one step taken
}

TEST_F(LongWorkFrameTest, ADroppedOrRecentFileWhileWorkRunsIsRefusedWithANote) {
  frame.dispatchCommand(CommandId::Negative);
  ASSERT_TRUE(frame.longWorkRunning());
  // No question about the changed picture either: nothing would be opened after it.
  frame.openDroppedFile("/nonexistent/dropped.bmp");
  frame.openRecentFile("/nonexistent/recent.bmp");
  // Each of the two refused files gives one beep and one note.
  EXPECT_EQ(platform.beeps, 2);
  EXPECT_EQ(platform.statusNotes,
            std::vector<std::string>(
                2, "Another picture can be opened once the work under way has ended"));
  EXPECT_TRUE(platform.messages.empty());
  // The negative is committed here, and the file name is still empty afterwards: the refused files
  // were not kept to be opened later.
  Settle();
  EXPECT_EQ(frame.document().fileName(), "");
}

TEST_F(LongWorkFrameTest, OpeningRunsOnTheWorkerAndACancelKeepsThePicture) {
  const testing::TestDirectory folder("pictorine-long-work-");
  const std::string path = (folder.path() / "other.bmp").string();
  // Differs from the fixture's picture in size and colour, so the two cannot be confused.
  const Bitmap32 other(7, 5, 0x00336699);
  ASSERT_TRUE(WriteFileAtomically(path, EncodeBmp(other, 24).value().bytes).ok());

  Open(path);
  ASSERT_TRUE(frame.longWorkRunning());
  EXPECT_EQ(frame.longWork().what(), "Opening \"other.bmp\"");
  frame.cancelLongWork();
  Settle();
  ExpectUnchanged();
  EXPECT_EQ(frame.document().fileName(), "");

  // The cancelled opening left the picture unsaved, so the question comes again, and Open() queues
  // a second No for it.
  Open(path);
  Settle();
  EXPECT_EQ(frame.document().committed(), other);
  EXPECT_EQ(frame.document().fileName(), path);
  EXPECT_EQ(frame.statusBar().text(0), "\t7 x 5 x 24 BPP");
}

TEST_F(LongWorkFrameTest, AFileThatCannotBeReadIsReportedOnceTheWorkEnds) {
  const testing::TestDirectory folder("pictorine-long-work-");
  const std::string path = (folder.path() / "broken.png").string();
  // Equal bytes match the signature of none of the formats named in the message. The ending .png
  // does not help, since the contents decide.
  ASSERT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>(64, 0x42)).ok());
  Open(path);
  // Counted after Open(), so that the question about the unsaved picture is left out. The failure
  // must then add exactly one message, and only once Settle() has pumped.
  const size_t asked = platform.messages.size();
  Settle();
  ASSERT_EQ(platform.messages.size(), asked + 1);
  EXPECT_EQ(platform.messages.back().text,
            "Pictorine cannot open \"" + path +
                "\".\n\nThe file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture.");
  ExpectUnchanged();
}

// A selection that floats, moved so that finishing it would paste it back as a history step.
class LongPasteTest : public LongWorkFrameTest {
 protected:
  // The base comes first, because there has to be a picture before it can be selected.
  void SetUp() override {
    LongWorkFrameTest::SetUp();
    Float();
  }
  // Selects the whole 40 x 30 picture and moves it one pixel to the right, so that the selection
  // covers 1 to 41 across and 0 to 30 down. The state id is read again afterwards, which makes
  // ExpectUnchanged() compare with the floating state.
  void Float() {
    frame.dispatchCommand(CommandId::SelectAll);
    ASSERT_TRUE(frame.nudgeSelection(1, 0));
    stateBefore = frame.document().history().currentStateId();
  }
  // The committed picture and the surface still equal the original here: the move is held by the
  // selection alone until it is pasted back.
  void ExpectTheSelectionStillFloats() {
    ExpectUnchanged();
    ASSERT_TRUE(frame.document().hasSelection());
    EXPECT_EQ(frame.document().selection().rect(), (PixelRect{1, 0, 41, 30}));
    EXPECT_EQ(frame.document().selection().pixels, original);
  }

  // Belongs to the fixture, so the files last until the test is over.
  const testing::TestDirectory folder{"pictorine-long-paste-"};
};

TEST_F(LongPasteTest, APastedPictureFloatsOnlyOnceCompleteAndACancelKeepsTheOldSelection) {
  Bitmap32 pasted(9, 7, 0x00336699);
  pasted.at(2, 3) = 0x80112233;  // the PNG form keeps its alpha
  const std::string file = (folder.path() / "pasted.png").string();
  const auto png = EncodePng(pasted).value().bytes;
  ASSERT_TRUE(WriteFileAtomically(file, png).ok());
  // Each case runs twice, once cancelled and once to the end. offer() is a function so that the
  // source can be set up before both runs; a queued dialog answer serves one dialog only.
  struct Case {
    const char* source;
    CommandId command;
    std::function<void()> offer;
    const char* what;
  };
  const Case cases[] = {
      {"another program's PNG", CommandId::Paste,
       [&] { platform.clipboard[std::string(kPngMimeType)].assign(png.begin(), png.end()); },
       "Pasting"},
      {"our own copy", CommandId::Paste,
       [&] { platform.setClipboard(MakeClipboardPicture(Bitmap32(pasted), 0x00FFFFFF)); },
       "Pasting"},
      {"a file", CommandId::PasteFrom,
       [&] { platform.openAnswers.push_back(FileDialogResult{file}); }, "Pasting \"pasted.png\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    c.offer();
    frame.dispatchCommand(c.command);
    ASSERT_TRUE(frame.longWorkRunning());
    EXPECT_EQ(frame.longWork().what(), c.what);
    frame.cancelLongWork();
    Settle();
    ExpectTheSelectionStillFloats();

    c.offer();
    frame.dispatchCommand(c.command);
    ASSERT_TRUE(frame.longWorkRunning());
    ExpectTheSelectionStillFloats();  // nothing changes before the commit
    Settle();
    // The old selection was pasted back as one step, and the picture floats at the corner.
    ASSERT_TRUE(frame.document().hasSelection());
    EXPECT_EQ(frame.document().selection().rect(), (PixelRect{0, 0, 9, 7}));
    EXPECT_EQ(frame.document().selection().pixels, pasted);
    // The one step is the old selection being pasted back. It had moved by one pixel, so original
    // pixel 0, 0 is now found at 1, 0. The new picture adds no step while it floats.
    EXPECT_EQ(frame.document().history().undoCount(), 1);
    EXPECT_EQ(frame.document().committed().at(1, 0), original.at(0, 0));
    EXPECT_TRUE(platform.messages.empty());

    // Brings the next case back to the same start: no clipboard entry left from this source, the
    // original picture with an empty history, and a floating selection.
    platform.clipboard.clear();
    frame.document().replaceImage(Bitmap32(original));
    frame.pumpMessages();
    Float();
  }
}

TEST_F(LongPasteTest, AFailureIsReportedWholeOnceTheWorkEndsAndKeepsTheOldSelection) {
  const std::string file = (folder.path() / "broken.bmp").string();
  ASSERT_TRUE(WriteFileAtomically(file, std::vector<uint8_t>(64, 0x42)).ok());
  platform.clipboard[std::string(kPngMimeType)] = std::vector<uint8_t>(64, 0x42);
  frame.dispatchCommand(CommandId::Paste);
  // The first paste has to end before the next command, which would otherwise be refused.
  Settle();
  platform.openAnswers.push_back(FileDialogResult{file});
  frame.dispatchCommand(CommandId::PasteFrom);
  Settle();
  // Both failures are reported, in order: the clipboard's by its reason alone, the file's with its
  // path as well.
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].text, "The file is not a PNG picture.");
  EXPECT_EQ(platform.messages[1].text,
            "Pictorine cannot open \"" + file +
                "\".\n\nThe file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture.");
  ExpectTheSelectionStillFloats();
}

TEST_F(LongWorkFrameTest, ExitGivesUpTheWorkBeforeItAsksAboutTheUnchangedPicture) {
  frame.dispatchCommand(CommandId::Rotate90);
  ASSERT_TRUE(frame.longWorkRunning());
  platform.messageAnswers.push_back(MessageBoxAnswer::Cancel);
  frame.requestCommand(CommandId::Exit);
  // Checked without Settle(): the Exit command itself has already given up the work. The question
  // still comes, because the picture was unsaved before the rotation began.
  EXPECT_FALSE(frame.longWorkRunning());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "The image has changed. Save the changes?");
  ExpectUnchanged();  // the question was cancelled: the window stays, on the picture as it was
  EXPECT_FALSE(frame.destroyed());
}

TEST_F(LongWorkFrameTest, SaveAsWritesOnTheWorkerAndCountsAsSavedOnceWritten) {
  const testing::TestDirectory folder("pictorine-long-work-");
  const std::string path = (folder.path() / "saved.bmp").string();
  platform.saveAnswers.push_back(FileDialogResult{path, static_cast<int>(SaveFormat::Bitmap24)});
  // Asserted first, so that the change to unmodified further down is known to come from the save.
  ASSERT_TRUE(frame.files().modified());
  frame.dispatchCommand(CommandId::SaveAs);
  ASSERT_TRUE(frame.longWorkRunning());
  EXPECT_EQ(frame.longWork().what(), "Saving \"saved.bmp\"");
  // The bytes may already be on disk, but the picture counts as saved only when the pump commits
  // the work.
  EXPECT_TRUE(frame.files().modified());
  Settle();
  EXPECT_FALSE(frame.files().modified());
  EXPECT_EQ(frame.document().fileName(), path);
  // Compared with a direct 24-bit encoding of the original, byte for byte.
  EXPECT_EQ(ReadWholeFile(path).value(), EncodeBmp(original, 24).value().bytes);
  EXPECT_TRUE(frame.commandAvailable(CommandId::Save));
}

TEST_F(LongWorkFrameTest, AComposerWritesItsFileOnTheWorkerAndTellsItOnceWritten) {
  const testing::TestDirectory folder("pictorine-long-work-");
  // Scripts and answers are queued before the command, which goes through the dialogs without
  // returning: the count of 2 first, then two files to open and one to save.
  platform.dialogScripts["ICON"].push_back([](testing::FakeDialog& d) {
    d.type(kFileCountEdit, "2");
    d.click(kIdOk);
  });
  for (const PixelWord colour : {0x00FF0000u, 0x000000FFu}) {
    // The colour as a decimal number serves as the name, giving 16711680.ico and 255.ico.
    const std::string path = (folder.path() / (std::to_string(colour) + ".ico")).string();
    ASSERT_TRUE(
        WriteFileAtomically(path, EncodeIconFile(Bitmap32(16, 16, colour), 24, {})->bytes).ok());
    platform.openAnswers.push_back(FileDialogResult{path, 1});
  }
  const std::string output = (folder.path() / "both.ico").string();
  platform.saveAnswers.push_back(FileDialogResult{output, 1});

  frame.dispatchCommand(CommandId::MultipleImageIcon);
  ASSERT_TRUE(frame.longWorkRunning());
  EXPECT_EQ(frame.longWork().what(), "Writing \"both.ico\"");
  EXPECT_TRUE(platform.statusNotes.empty());
  Settle();
  const auto written = ReadWholeFile(output);
  ASSERT_TRUE(written.ok());
  // The size is taken from the file just written, so the expected note follows the encoder and
  // holds no fixed number.
  EXPECT_EQ(
      platform.statusNotes,
      std::vector<std::string>{"Wrote both.ico: 2 icons, " +
                               GroupedNumber(static_cast<int64_t>(written->size())) + " bytes"});
  ExpectUnchanged();
}

}  // namespace
}  // namespace pict
