// The Image menu through the dispatcher: each operation is one history step on the whole image,
// dialogs drive the operations that need values, and refusals leave the image alone.

#include <gtest/gtest.h>

#include "app/dialogs/color_adjustment_dialog.h"
#include "app/dialogs/resize_dialog.h"
#include "app/dialogs/rotate_dialog.h"
#include "app/main_frame.h"
#include "core/standalone_operand.h"
#include "imageops/colorized/colorized_filters.h"
#include "imageops/transforms/effect_command.h"
#include "imageops/transforms/quarter_turn.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

// Drives image commands through a real MainFrame on a scripted platform and checks the resulting
// pixels, size and undo count. A test opens a small picture, queues a script for any dialog the
// command will show, runs the command, then reads the document back. The fixture's frame holds the
// shared state, so a later command works on what the earlier one left. Expected values are either
// worked out by hand or made by applying the same operation directly to a separate copy of the
// picture.
class ImageCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFrame(frame); }
  // Taken by value, so a test can pass its picture and still compare against its own untouched
  // copy afterwards.
  void Open(Bitmap32 picture) {
    frame.document().replaceImage(std::move(picture));
    frame.pumpMessages();
  }
  void Run(CommandId id) {
    frame.dispatchCommand(id);
    frame.pumpMessages();
  }
  ImageDocument& doc() { return frame.document(); }
  // The surface can show a preview that has not been committed, so equality here means that no
  // such difference is left on show.
  void ExpectSettled() { EXPECT_EQ(doc().committed(), doc().surface()); }

  // Must stay declared before frame, whose constructor takes it: members are built in declaration
  // order and destroyed in reverse.
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

TEST_F(ImageCommandsTest, QuarterTurnMovesTheTopLeftToTheTopRightAndUndoes) {
  Bitmap32 p(3, 2, 0);
  p.at(0, 0) = 0xAA;
  Open(p);
  Run(CommandId::Rotate90);
  EXPECT_EQ(doc().width(), 2);
  EXPECT_EQ(doc().height(), 3);
  // Turning 3 x 2 clockwise gives 2 x 3, and the old top-left pixel lands in the last column of
  // the first row, x = 1. A turn the other way would put it at (0, 2).
  EXPECT_EQ(doc().committed().at(1, 0), 0xAAu);
  EXPECT_EQ(frame.statusBar().text(0), "\t2 x 3 x 24 BPP");
  ExpectSettled();
  Run(CommandId::Undo);
  // The turn swapped the sides, so Undo has to bring back the 3 x 2 size as well as the pixels.
  EXPECT_EQ(doc().committed(), p);
}

TEST_F(ImageCommandsTest, TurnsAndFlipsComposeAsTheyShould) {
  Bitmap32 p(3, 2);
  // Numbers the pixels 0 to 5, so that any misplaced pixel shows up in the comparison.
  for (size_t i = 0; i < p.pixels.size(); ++i) p.pixels[i] = static_cast<uint32_t>(i);
  Open(p);
  Run(CommandId::Rotate270);
  const Bitmap32 once = doc().committed();
  Open(p);
  for (int i = 0; i < 3; ++i) Run(CommandId::Rotate90);
  EXPECT_EQ(doc().committed(), once);
  Open(p);
  Run(CommandId::Rotate180);
  Run(CommandId::FlipHorizontal);
  Run(CommandId::FlipVertical);
  EXPECT_EQ(doc().committed(), p);
  // Seven commands have run by now, but only the three since the last Open count, so opening a
  // picture must leave no undo steps behind.
  EXPECT_EQ(doc().history().undoCount(), 3);
}

TEST_F(ImageCommandsTest, CustomRotationGrowsTheCanvas) {
  Open(Bitmap32(100, 50, 0));
  // Queued before the command runs, because the dialog is opened and answered while the command is
  // being carried out.
  platform.dialogScripts["ROTATE"].push_back([](testing::FakeDialog& d) {
    d.type(kRotateAngleEdit, "30");
    d.click(kIdOk);
  });
  Run(CommandId::RotateCustom);
  // The bare bounds of 100 x 50 turned by 30 degrees are 100 cos 30 + 50 sin 30 = 111.6 wide and
  // 50 + 43.3 = 93.3 high, so the expected canvas has between two and three pixels to spare each
  // way.
  EXPECT_EQ(doc().width(), 114);
  EXPECT_EQ(doc().height(), 96);
  EXPECT_EQ(frame.state().rotation.rotationAngleText, "30");
  ExpectSettled();
  // White corners: the default background.
  EXPECT_EQ(doc().committed().at(0, 0), 0x00FFFFFFu);
}

TEST_F(ImageCommandsTest, CancelledDialogsChangeNothing) {
  Open(Bitmap32(10, 10, 5));
  platform.dialogScripts["ROTATE"].push_back([](testing::FakeDialog& d) { d.click(kIdCancel); });
  // The two dialogs are dismissed in different ways, by the Cancel button and by Escape, and
  // neither may leave a history step.
  platform.dialogScripts["RESIZE"].push_back([](testing::FakeDialog& d) { d.pressEscape(); });
  Run(CommandId::RotateCustom);
  Run(CommandId::Resize);
  EXPECT_EQ(doc().width(), 10);
  EXPECT_EQ(doc().history().undoCount(), 0);
}

TEST_F(ImageCommandsTest, ResizeTakesTheDialogsSize) {
  Open(Bitmap32(40, 20, 0x00336699));
  platform.dialogScripts["RESIZE"].push_back([](testing::FakeDialog& d) {
    d.type(kResizeWidthEdit, "10");
    d.type(kResizeHeightEdit, "5");
    d.click(kIdOk);
  });
  Run(CommandId::Resize);
  EXPECT_EQ(doc().width(), 10);
  EXPECT_EQ(doc().height(), 5);
  EXPECT_EQ(doc().committed().at(3, 3), 0x00336699u);  // a flat colour stays flat
  ExpectSettled();
}

TEST_F(ImageCommandsTest, EffectsAreOneStepEach) {
  Open(Bitmap32(4, 4, 0x00FF0000));
  Run(CommandId::EdgeDetectionColorized);
  EXPECT_EQ(doc().committed().at(1, 1), MakePixel(179, 0, 0));
  Run(CommandId::Negative);
  // Negative has to work on the 179 left by the first effect, giving 76. Starting again from the
  // opened picture's 255 would give 0.
  EXPECT_EQ(doc().committed().at(1, 1), MakePixel(255 - 179, 255, 255));
  EXPECT_EQ(doc().history().undoCount(), 2);
  ExpectSettled();
}

TEST_F(ImageCommandsTest, EachMenuCommandRunsItsOwnOperation) {
  // Every channel and every neighbour differs, so any two of these operations give different
  // pictures.
  Bitmap32 p(3, 2);
  // With 250, 10, 90, exchanging the last two channels gives 250, 90, 10 and exchanging the first
  // two gives 10, 250, 90. Equal channels would let such results coincide and hide a mixed-up
  // command.
  p.pixels = {MakePixel(250, 10, 90),  MakePixel(30, 200, 60), MakePixel(5, 80, 240),
              MakePixel(120, 140, 20), MakePixel(70, 15, 180), MakePixel(220, 230, 100)};
  using Direct = void (*)(Operand&);
  // Pairs a menu command with the operation it should run. The lambdas must capture nothing, since
  // only then do they convert to the plain function pointer Direct.
  const std::pair<CommandId, Direct> cases[] = {
      {CommandId::Rotate90, [](Operand& o) { ApplyQuarterTurn(o, QuarterTurn::Rotate90, false); }},
      {CommandId::Rotate180,
       [](Operand& o) { ApplyQuarterTurn(o, QuarterTurn::Rotate180, false); }},
      {CommandId::Rotate270,
       [](Operand& o) { ApplyQuarterTurn(o, QuarterTurn::Rotate270, false); }},
      {CommandId::EdgeDetectionColorized,
       [](Operand& o) {
         EXPECT_TRUE(ApplyColorizedFilter(o, ColorizedFilter::EdgeDetection).ok());
       }},
      {CommandId::EmbossColorized,
       [](Operand& o) { EXPECT_TRUE(ApplyColorizedFilter(o, ColorizedFilter::Emboss).ok()); }},
      {CommandId::EdgeDetection, [](Operand& o) { ApplyEffect(o, Effect::EdgeDetection); }},
      {CommandId::Emboss, [](Operand& o) { ApplyEffect(o, Effect::Emboss); }},
      {CommandId::GreyScaleAverage, [](Operand& o) { ApplyEffect(o, Effect::GreyscaleAverage); }},
      {CommandId::GreyScaleYuv, [](Operand& o) { ApplyEffect(o, Effect::GreyscaleLuma); }},
      {CommandId::Negative, [](Operand& o) { ApplyEffect(o, Effect::Negative); }},
      {CommandId::FlipHorizontal, [](Operand& o) { ApplyEffect(o, Effect::FlipHorizontal); }},
      {CommandId::FlipVertical, [](Operand& o) { ApplyEffect(o, Effect::FlipVertical); }},
      {CommandId::SwitchRbg, [](Operand& o) { ApplyEffect(o, Effect::SwitchToRbg); }},
      {CommandId::SwitchGrb, [](Operand& o) { ApplyEffect(o, Effect::SwitchToGrb); }},
      {CommandId::SwitchGbr, [](Operand& o) { ApplyEffect(o, Effect::SwitchToGbr); }},
      {CommandId::SwitchBgr, [](Operand& o) { ApplyEffect(o, Effect::SwitchToBgr); }},
      {CommandId::SwitchBrg, [](Operand& o) { ApplyEffect(o, Effect::SwitchToBrg); }},
  };
  std::vector<Bitmap32> results;
  for (const auto& [id, direct] : cases) {
    SCOPED_TRACE(static_cast<int>(id));
    // Works on its own copy of p, so no case inherits the changes of the one before.
    StandaloneOperand expected{Bitmap32(p)};
    direct(expected.operand);
    Open(p);
    Run(id);
    EXPECT_EQ(doc().committed(), expected.pixels);
    // Compares the expected pictures with one another. If two were equal, a command wired to the
    // wrong one of them would still pass the check above.
    for (const Bitmap32& other : results) EXPECT_NE(other, expected.pixels);
    results.push_back(expected.pixels);
  }
}

TEST_F(ImageCommandsTest, ColorAdjustmentPreviewsAndCommitsOnlyOnOk) {
  Open(Bitmap32(8, 8, MakePixel(100, 100, 100)));
  const int brightness = kAdjustmentSliderIdBase;
  platform.dialogScripts["COLORADJUSTMENT"].push_back([&](testing::FakeDialog& d) {
    d.slide(brightness, 400);
    // While the dialog is open the new colours may appear only on the surface; the committed
    // picture keeps the old ones until OK.
    EXPECT_NE(doc().surface().at(0, 0), MakePixel(100, 100, 100));  // the preview is shown
    EXPECT_EQ(doc().committed().at(0, 0), MakePixel(100, 100, 100));
    d.click(kIdCancel);
  });
  Run(CommandId::ColorAdjustment);
  EXPECT_EQ(doc().history().undoCount(), 0);
  // Cancelling must also take the preview off the surface, not just skip the history step.
  EXPECT_EQ(doc().surface().at(0, 0), MakePixel(100, 100, 100));

  platform.dialogScripts["COLORADJUSTMENT"].push_back([&](testing::FakeDialog& d) {
    d.slide(brightness, 400);
    d.click(kIdOk);
  });
  Run(CommandId::ColorAdjustment);
  EXPECT_EQ(doc().history().undoCount(), 1);
  EXPECT_NE(doc().committed().at(0, 0), MakePixel(100, 100, 100));
  ExpectSettled();
  Run(CommandId::Undo);
  EXPECT_EQ(doc().committed().at(0, 0), MakePixel(100, 100, 100));
}

}  // namespace
}  // namespace pict
