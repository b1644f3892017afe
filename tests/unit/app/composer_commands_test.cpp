// The composers through the dispatcher: the dialogs in their order, the files chosen one after
// another, one file written without touching the open image, and one message for a refusal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/dialogs/animated_cursor_dialog.h"
#include "app/dialogs/animated_gif_dialog.h"
#include "app/dialogs/file_count_dialog.h"
#include "app/main_frame.h"
#include "core/file_io.h"
#include "core/grouped_number.h"
#include "formats/ani/animated_cursor_writer.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/ico/icon_writer.h"
#include "formats/ne/icon_library_writer.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

namespace fs = std::filesystem;
using testing::FakeDialog;

// Each test gets its own folder and a MainFrame that talks to a scripted platform instead of a
// desktop. Count, Choose and SaveAs only queue answers, so they come before Run, which sends the
// command and uses them up. What the command asked and said stays in the platform's lists
// (openRequests, saveRequests, dialogsRun, messages, statusNotes), and those lists keep growing
// over several Runs in one test.
class ComposerCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders, which matters because some tests count the files in theirs.
    dir = fs::temp_directory_path() /
          ("pict-compose-" + std::to_string(::getpid()) + "-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A folder left by an earlier process with the same id would upset the file counts, so it is
    // cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    testing::StartFrame(frame);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Write(const std::string& name, std::span<const uint8_t> bytes) {
    const std::string path = (dir / name).string();
    // EXPECT and not ASSERT: the fatal form returns without a value, which does not compile in a
    // function that returns a string.
    EXPECT_TRUE(WriteFileAtomically(path, bytes).ok());
    return path;
  }
  // The options' type makes the file an icon or a cursor; the extension in the name has no part in
  // the encoding. The picture is 16 x 16 in one colour, so files of different colours differ in
  // their bytes.
  std::string Icon(const std::string& name, PixelWord colour, IconFileType type) {
    IconFileOptions options;
    options.type = type;
    return Write(name, EncodeIconFile(Bitmap32(16, 16, colour), 24, options)->bytes);
  }
  void Count(const std::string& typed) {
    // The text is captured by value, since the script runs later, inside Run, when the parameter
    // is gone.
    platform.dialogScripts["ICON"].push_back([typed](FakeDialog& d) {
      d.type(kFileCountEdit, typed);
      d.click(kIdOk);
    });
  }
  // One answer is queued for each chooser in turn, each with filter index 1. Fewer paths than the
  // typed count is right where the command is to stop early.
  void Choose(const std::vector<std::string>& paths) {
    for (const auto& p : paths) platform.openAnswers.push_back(FileDialogResult{p, 1});
  }
  // The path comes back so that the test can read the written file after Run.
  std::string SaveAs(const std::string& name) {
    const std::string path = (dir / name).string();
    platform.saveAnswers.push_back(FileDialogResult{path, 1});
    return path;
  }
  ByteBuffer Bytes(const std::string& path) { return ReadWholeFile(path).value(); }
  void Run(CommandId id) {
    frame.dispatchCommand(id);
    frame.pumpMessages();
  }

  fs::path dir;
  // The platform is declared before the frame because the frame is constructed with it; members
  // are built in this order and destroyed in reverse.
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

TEST_F(ComposerCommandsTest, TheFileMenuOffersTheFourComposers) {
  const MenuEntry& file = frame.menu().front();
  std::vector<std::string> texts;
  // Separators are turned into "-" so that one comparison covers the items, their order and their
  // grouping.
  for (const MenuEntry& e : file.children)
    texts.push_back(e.kind == MenuEntry::Kind::Separator ? "-" : e.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "&Open\u2026", "Open &Recent", "&Save", "Save &As\u2026", "-",
                       "Animated &GIF", "-", "Animated &Cursor", "&Icon Library",
                       "&Multiple Image Icon", "-", "Multiple &Rotation", "-", "E&xit"}));
  for (CommandId id : {CommandId::AnimatedGif, CommandId::AnimatedCursor, CommandId::IconLibrary,
                       CommandId::MultipleImageIcon}) {
    // The menu is updated before the grey state is read. No file has been opened here, so the
    // composers are offered without one.
    frame.updateMenu(PopupId::File);
    EXPECT_FALSE(frame.findMenuItem(id)->greyed);
  }
}

TEST_F(ComposerCommandsTest, IconLibraryAsksForEachFileAndWritesWithoutTouchingTheImage) {
  // A copy taken before the command, compared with the document's image at the end.
  const Bitmap32 image = frame.document().committed();
  const std::string a = Icon("a.ico", 0x00FF0000, IconFileType::Icon);
  const std::string bb = Icon("bb.ico", 0x000000FF, IconFileType::Icon);
  Count("2");
  Choose({a, bb});
  const std::string out = SaveAs("lib.icl");
  Run(CommandId::IconLibrary);

  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(platform.dialogsRun, std::vector<std::string>{"ICON"});
  ASSERT_EQ(platform.openRequests.size(), 2u);
  EXPECT_EQ(platform.openRequests[0].filters.front().patterns, "*.ico");
  EXPECT_EQ(platform.openRequests[0].fileName, "");
  EXPECT_EQ(platform.openRequests[1].fileName, a);  // the next one starts at the last choice
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].filters.front().description, "Icon Library");
  EXPECT_EQ(platform.saveRequests[0].defaultExtension, "icl");

  // The expected library comes from the same writer, fed with the same files. The comparison
  // therefore tests what the command adds: the order of the files and their names without folder
  // and extension, "a" for a.ico and "bb" for bb.ico.
  IconLibraryWriter expected;
  expected.begin();
  ASSERT_TRUE(expected.add("a", Bytes(a)).ok());
  ASSERT_TRUE(expected.add("bb", Bytes(bb)).ok());
  EXPECT_EQ(Bytes(out), expected.finish().value());
  // Each chooser says which file it asks for, and the status bar what was written.
  EXPECT_EQ(platform.openRequests[0].title, "Icon 1 of 2");
  EXPECT_EQ(platform.openRequests[1].title, "Icon 2 of 2");
  const size_t written = Bytes(out).size();
  ASSERT_GE(written, 1000u);  // so that the digits are grouped
  EXPECT_EQ(platform.statusNotes,
            std::vector<std::string>{"Wrote lib.icl: 2 icons, " +
                                     GroupedNumber(static_cast<int64_t>(written)) + " bytes"});
  EXPECT_EQ(frame.document().committed(), image);
  EXPECT_EQ(frame.document().fileName(), "");
  // The composition leaves no undo step, just as it leaves the image and the file name alone.
  EXPECT_EQ(frame.document().history().undoCount(), 0);
}

TEST_F(ComposerCommandsTest, ARefusedFileEndsTheCommandInOneMessageAndWritesNothing) {
  const std::string icon = Icon("one.ico", 0x00FF0000, IconFileType::Icon);
  const std::string cursor = Icon("two.cur", 0x0000FF00, IconFileType::Cursor);
  // Three files are announced but only two are answered: the second is refused, so the third
  // chooser must not open.
  Count("3");
  Choose({icon, cursor});
  Run(CommandId::MultipleImageIcon);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Pictorine cannot use \"" + cursor +
                                           "\" in the icon.\n\nThe file is a cursor, not an icon.");
  EXPECT_EQ(platform.openRequests.size(), 2u);
  EXPECT_TRUE(platform.saveRequests.empty());
  // Just the two input files are in the folder: no output and no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
}

TEST_F(ComposerCommandsTest, ARefusedFileWithALineBreakInItsNameIsNamedOnOneLine) {
  const std::string icon = Icon("one.ico", 0x00FF0000, IconFileType::Icon);
  // The file on disk has a real line break in its name, which Linux file systems allow.
  const std::string cursor = Icon("two\n.cur", 0x0000FF00, IconFileType::Cursor);
  Count("2");
  Choose({icon, cursor});
  Run(CommandId::MultipleImageIcon);
  ASSERT_EQ(platform.messages.size(), 1u);
  // The message shows the break as a backslash and the letter n, two characters, so the path stays
  // on one line.
  EXPECT_EQ(platform.messages[0].text, "Pictorine cannot use \"" + (dir / "two\\n.cur").string() +
                                           "\" in the icon.\n\nThe file is a cursor, not an icon.");
}

// Four commands are cancelled, each at a different step: a file chooser, the count dialog, the
// settings dialog and the save chooser.
TEST_F(ComposerCommandsTest, CancellingAnyStepWritesNothing) {
  const std::string icon = Icon("one.ico", 0x00FF0000, IconFileType::Icon);
  Count("4");
  Choose({icon, icon});
  platform.openAnswers.push_back(std::nullopt);  // the third of four
  Run(CommandId::IconLibrary);
  EXPECT_TRUE(platform.saveRequests.empty());

  platform.dialogScripts["ICON"].push_back([](FakeDialog& d) { d.click(kIdCancel); });
  Run(CommandId::AnimatedGif);
  // The list covers both runs so far, one "ICON" each. The absence of "ANIMGIF" shows that
  // cancelling the count ends the command before its settings dialog.
  EXPECT_EQ(platform.dialogsRun, (std::vector<std::string>{"ICON", "ICON"}));

  Count("2");
  platform.dialogScripts["ANIMATED"].push_back([](FakeDialog& d) { d.click(kIdCancel); });
  Run(CommandId::AnimatedCursor);
  // Still the three requests of the first run: the cursor command asks for its settings before any
  // file, so cancelling them opens no chooser.
  EXPECT_EQ(platform.openRequests.size(), 3u);

  Count("2");
  Choose({icon, icon});
  platform.saveAnswers.push_back(std::nullopt);
  Run(CommandId::MultipleImageIcon);
  EXPECT_TRUE(platform.messages.empty());
  // Only one.ico is there after all four runs.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

TEST_F(ComposerCommandsTest, AnimatedGifTakesItsOptionsAndKeepsTheTransparentFlag) {
  const std::string first = Write("first.bmp", EncodeBmp(Bitmap32(8, 8, 0x00FFFFFF), 24)->bytes);
  Bitmap32 dot(8, 8, 0x00FFFFFF);
  // One red pixel on white makes the second frame differ from the first.
  dot.at(5, 2) = 0x00FF0000;
  const std::string second = Write("second.bmp", EncodeBmp(dot, 24)->bytes);
  Count("2");
  platform.dialogScripts["ANIMGIF"].push_back([](FakeDialog& d) {
    // A delay of 0 is refused and leaves the dialog open, so the same script can go on to correct
    // it.
    d.type(kAnimatedGifDelayEdit, "0");
    d.click(kIdOk);  // stays open
    d.click(kAnimatedGifTransparentBox);
    d.type(kAnimatedGifDelayEdit, "300");
    d.click(kIdOk);
  });
  Choose({first, second});
  const std::string out = SaveAs("anim.gif");
  Run(CommandId::AnimatedGif);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(platform.openRequests[0].title, "Frame 1 of 2");
  // Two 8 x 8 frames stay far below 1,000 bytes, so the number has no group separators and
  // to_string is enough.
  EXPECT_EQ(platform.statusNotes,
            std::vector<std::string>{"Wrote anim.gif: 2 frames, " +
                                     std::to_string(Bytes(out).size()) + " bytes"});
  EXPECT_EQ(platform.dialogsRun, (std::vector<std::string>{"ICON", "ANIMGIF"}));
  // The box's state outlives the dialog in the frame's state, which the second run below relies
  // on.
  EXPECT_TRUE(frame.state().composers.animatedGifTransparent);
  const auto gif = Bytes(out);
  // The first graphic control follows the 13-byte screen, a table of 2 and the looping block.
  const size_t control = 13 + 6 + 19;
  // Fatal, because the next check reads eight bytes from this offset: 13 + 6 + 19 = 38, so bytes
  // 38 to 45.
  ASSERT_GT(gif.size(), control + 8);
  // The fourth byte, 0x09, is disposal 2 (back to the background) shifted left by two, plus 1 for
  // the transparent flag. The delay of 300 is 0x012C, stored low byte first as 0x2C, 0x01. The
  // transparent index equals byte 11 of the file, the screen's background index.
  EXPECT_EQ(std::vector<uint8_t>(gif.begin() + control, gif.begin() + control + 8),
            (std::vector<uint8_t>{0x21, 0xF9, 0x04, 0x09, 0x2C, 0x01, gif[11], 0x00}));

  // The next time the dialog opens with the box checked.
  Count("2");
  platform.dialogScripts["ANIMGIF"].push_back([](FakeDialog& d) {
    EXPECT_TRUE(d.isChecked(kAnimatedGifTransparentBox));
    d.type(kAnimatedGifDelayEdit, "1");
    d.click(kIdOk);
  });
  Choose({first, first});
  SaveAs("again.gif");
  Run(CommandId::AnimatedGif);
}

TEST_F(ComposerCommandsTest, AnimatedCursorFollowsTheSequenceAndRate) {
  const std::string a = Icon("a.cur", 0x00FF0000, IconFileType::Cursor);
  const std::string b = Icon("b.cur", 0x0000FF00, IconFileType::Cursor);
  Count("2");
  platform.dialogScripts["ANIMATED"].push_back([](FakeDialog& d) {
    d.click(kAnimatedCursorOscillate);
    // A negative rate is accepted and must reach the writer with its sign, as the expected file
    // below is begun with -5.
    d.type(kAnimatedCursorRateEdit, "-5");
    d.click(kIdOk);
  });
  Choose({a, b});
  const std::string out = SaveAs("c.ani");
  Run(CommandId::AnimatedCursor);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(platform.openRequests[0].filters.front().patterns, "*.cur");
  EXPECT_EQ(platform.saveRequests[0].filters.front().description, "Animated Cursor");

  AnimatedCursorWriter expected;
  expected.begin({CursorSequence::Oscillate, -5});
  ASSERT_TRUE(expected.add(Bytes(a)).ok());
  ASSERT_TRUE(expected.add(Bytes(b)).ok());
  EXPECT_EQ(Bytes(out), expected.finish().value());
  // The state keeps the id of the chosen radio button, not a CursorSequence value.
  EXPECT_EQ(frame.state().animatedCursorSequence, kAnimatedCursorOscillate);
  EXPECT_EQ(platform.openRequests[1].title, "Cursor 2 of 2");
  // Sizes follow the writers; what matters here is the sentence around them.
  const auto written = static_cast<int64_t>(Bytes(out).size());
  EXPECT_EQ(platform.statusNotes, std::vector<std::string>{"Wrote c.ani: 2 cursors, " +
                                                           GroupedNumber(written) + " bytes"});
}

TEST_F(ComposerCommandsTest, AFailedWriteNamesTheChosenFile) {
  const std::string icon = Icon("one.ico", 0x00FF0000, IconFileType::Icon);
  Count("2");
  Choose({icon, icon});
  // The folder "missing" is not created, so the choice is accepted and the write itself fails.
  const std::string out = (dir / "missing" / "x.ico").string();
  platform.saveAnswers.push_back(FileDialogResult{out, 1});
  Run(CommandId::MultipleImageIcon);
  ASSERT_EQ(platform.messages.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
  // reason that follows the blank line is left open, and the whole text is printed on a failure.
  EXPECT_EQ(platform.messages[0].text.rfind("Pictorine cannot save \"" + out + "\".\n\n", 0), 0u)
      << platform.messages[0].text;
  EXPECT_TRUE(platform.statusNotes.empty());  // nothing was written
}

}  // namespace
}  // namespace pict
