#include <gtest/gtest.h>

#include <new>

#include "document/image_document.h"
#include "support/failing_allocation.h"
#include "unit/document/recording_environment.h"

namespace pict {
namespace {

// An edit as image operations make it: the result goes into the committed pixels, then a
// history step holds it.
void PaintAll(ImageDocument& doc, PixelWord colour) {
  Operand op = doc.selectOperand();
  std::fill(op.pixels->pixels.begin(), op.pixels->pixels.end(), colour);
  doc.finishOperandInPlace(op);
}

class UndoHistoryTest : public ::testing::Test {
 protected:
  testing::RecordingEnvironment env;
  ImageDocument doc{env};
  PixelWord colourOf() const { return doc.committed().at(0, 0); }
};

TEST_F(UndoHistoryTest, StartsWithWhiteImageInSlotZero) {
  EXPECT_EQ(doc.width(), 100);
  EXPECT_EQ(doc.info().biSizeImage, 40000u);
  EXPECT_EQ(doc.committed(), doc.surface());
  EXPECT_EQ(doc.committed().at(99, 99), 0x00FFFFFFu);
  EXPECT_EQ(&doc.surface(), doc.history().slotSurface(0));
  EXPECT_FALSE(doc.history().canUndo());
  EXPECT_FALSE(doc.history().canRepeat());
}

TEST_F(UndoHistoryTest, FiveUndosGiveBackTheStart) {
  for (PixelWord c = 1; c <= 5; ++c) PaintAll(doc, c);
  EXPECT_EQ(colourOf(), 5u);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(colourOf(), 0x00FFFFFFu);
  EXPECT_EQ(doc.committed(), doc.surface());
  EXPECT_FALSE(doc.history().canUndo());
  EXPECT_TRUE(doc.history().canRepeat());
  EXPECT_FALSE(doc.stepBack());

  ASSERT_TRUE(doc.stepForward());
  EXPECT_EQ(colourOf(), 1u);
}

TEST_F(UndoHistoryTest, SevenEditsKeepOnlyTheLastFive) {
  for (PixelWord c = 1; c <= 7; ++c) PaintAll(doc, c);
  int steps = 0;
  while (doc.stepBack()) {
    ++steps;
  }
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(colourOf(), 2u);  // the image as it was after the second edit
}

TEST_F(UndoHistoryTest, NewEditAfterUndoDiscardsTheUndoneState) {
  PaintAll(doc, 1);
  PaintAll(doc, 2);
  ASSERT_TRUE(doc.stepBack());
  PaintAll(doc, 3);
  EXPECT_FALSE(doc.history().canRepeat());
  EXPECT_FALSE(doc.stepForward());
  EXPECT_EQ(doc.history().topIndex, 2);
  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(colourOf(), 1u);
}

TEST_F(UndoHistoryTest, SteppingCopiesNoSurfaceAndRestoresTheSize) {
  Operand op = doc.selectOperand();
  op.replacePixels(Bitmap32(30, 20, 7));
  doc.finishOperandResized(op);
  const Bitmap32* resizedSurface = &doc.surface();
  EXPECT_EQ(env.canvasWidth, 30);

  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(&doc.surface(), doc.history().slotSurface(0));  // the old surface object, not a copy
  EXPECT_EQ(doc.width(), 100);
  EXPECT_EQ(doc.committed().width, 100);
  EXPECT_EQ(env.canvasWidth, 100);

  ASSERT_TRUE(doc.stepForward());
  EXPECT_EQ(&doc.surface(), resizedSurface);
  EXPECT_EQ(doc.info().biSizeImage, 30u * 20u * 4u);
}

// With five states behind the current one, a new state drops the oldest: should the copy for
// the new state fail, the oldest must still be there and the current surface intact.
TEST_F(UndoHistoryTest, FailedSnapshotKeepsEveryState) {
  // Four edits: the next step drops no state, so it needs a new surface.
  for (PixelWord c = 1; c <= 4; ++c) PaintAll(doc, c);
  ASSERT_EQ(doc.history().undoCount, 4);
  const uint64_t state = doc.history().currentStateId();
  {
    testing::AllocationFailureScope failing(1, 40000);
    EXPECT_THROW(doc.commitEdit(), std::bad_alloc);
  }
  EXPECT_EQ(doc.history().currentStateId(), state);
  EXPECT_EQ(doc.history().undoCount, 4);
  EXPECT_EQ(doc.surface().at(0, 0), 4u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(colourOf(), 1u);
}

// With the history full, the step reuses the buffer of the state it drops: no allocation, so
// it cannot run out of memory.
TEST_F(UndoHistoryTest, FullHistoryStepsWithoutAllocating) {
  for (PixelWord c = 1; c <= 6; ++c) PaintAll(doc, c);
  ASSERT_EQ(doc.history().undoCount, UndoHistory::kMaxUndo);
  {
    testing::AllocationFailureScope failing(1, 40000);
    doc.commitEdit();
  }
  EXPECT_EQ(doc.surface().at(0, 0), 6u);
  for (int i = 0; i < UndoHistory::kMaxUndo; ++i) ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(colourOf(), 2u);  // the oldest state left: the first edit's went
}

// Opening a picture that cannot get its surface leaves the old image, size and history.
TEST_F(UndoHistoryTest, FailedReplaceKeepsTheImage) {
  PaintAll(doc, 7);
  Bitmap32 picture(200, 100, 3);
  {
    testing::AllocationFailureScope failing(1, 40000);
    EXPECT_THROW(doc.replaceImage(std::move(picture)), std::bad_alloc);
  }
  EXPECT_EQ(doc.width(), 100);
  EXPECT_EQ(doc.info(), MakeHeader32(100, 100));
  EXPECT_EQ(colourOf(), 7u);
  EXPECT_EQ(doc.committed(), doc.surface());
  EXPECT_EQ(doc.history().undoCount, 1);
}

}  // namespace
}  // namespace pict
