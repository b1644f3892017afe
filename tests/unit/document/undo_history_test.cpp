#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "document/image_document.h"
#include "raster/fill_rect.h"
#include "support/failing_allocation.h"
#include "unit/document/recording_environment.h"

namespace pict {
namespace {

constexpr PixelWord kWhite = 0x00FFFFFF;
constexpr size_t kWholeStartPicture = 100 * 100 * 4;

// An edit drawn on the surface, as the tools make it.
void Draw(ImageDocument& doc, const PixelRect& r, PixelWord colour) {
  doc.beginEdit();
  FillPixelRect(doc.surface(), r, colour);
  doc.commitSurface(r);
}

// Spans drawn on the surface, overlapping each other, committed as the log a drawing keeps.
void DrawSpans(ImageDocument& doc, std::initializer_list<RowSpan> spans, PixelWord colour) {
  TouchedSpans log;
  for (const RowSpan& s : spans) log.add(s.y, s.left, s.right);
  doc.beginEdit();
  for (const RowSpan& s : spans)
    for (int32_t x = s.left; x < s.right; ++x) doc.surface().at(x, s.y) = colour;
  doc.commitSurface(log);
}

// An edit written into the committed pixels first, as the fill makes it: the surface is taken
// first, to show the picture as it was. Without a region the history finds what changed.
void WriteInPlace(ImageDocument& doc, const PixelRect& r, PixelWord colour, bool nameRegion) {
  doc.surface();
  FillPixelRect(const_cast<Bitmap32&>(doc.committed()), r, colour);
  nameRegion ? doc.commitEdit(r) : doc.commitEdit();
}

// An operation on the whole picture, in place or to a new size.
void PaintAll(ImageDocument& doc, PixelWord colour) {
  Operand op = doc.selectOperand();
  std::fill(op.pixels->pixels.begin(), op.pixels->pixels.end(), colour);
  doc.finishOperandInPlace(op);
}
void Resize(ImageDocument& doc, int32_t w, int32_t h, PixelWord colour) {
  Operand op = doc.selectOperand();
  op.replacePixels(Bitmap32(w, h, colour));
  doc.finishOperandResized(op);
}

struct Edit {
  const char* what;
  std::function<void(ImageDocument&)> run;
};

class UndoHistoryTest : public ::testing::Test {
 protected:
  // Runs `edits`, then checks that Undo walks back through every state exactly and Repeat
  // forward again, the surface following the committed pixels at each step.
  void ExpectWalksBackAndForth(const std::vector<Edit>& edits) {
    std::vector<Bitmap32> states{doc.committed()};
    for (const Edit& e : edits) {
      e.run(doc);
      ASSERT_EQ(doc.surface(), doc.committed()) << e.what;
      states.push_back(doc.committed());
    }
    ASSERT_EQ(doc.history().undoCount(), static_cast<int>(edits.size()));
    for (size_t i = edits.size(); i-- > 0;) {
      ASSERT_TRUE(doc.stepBack());
      ASSERT_EQ(doc.committed(), states[i]) << "undo of " << edits[i].what;
      ASSERT_EQ(doc.surface(), states[i]) << "undo of " << edits[i].what;
      ASSERT_EQ(env.canvasWidth, states[i].width) << "undo of " << edits[i].what;
    }
    EXPECT_FALSE(doc.stepBack());
    for (size_t i = 0; i < edits.size(); ++i) {
      ASSERT_TRUE(doc.stepForward());
      ASSERT_EQ(doc.committed(), states[i + 1]) << "repeat of " << edits[i].what;
      ASSERT_EQ(doc.surface(), states[i + 1]) << "repeat of " << edits[i].what;
    }
    EXPECT_FALSE(doc.stepForward());
  }

  testing::RecordingEnvironment env;
  ImageDocument doc{env};
};

TEST_F(UndoHistoryTest, StartsWithTheWhiteImageAndNoSteps) {
  EXPECT_EQ(doc.info(), MakeHeader32(100, 100));
  EXPECT_EQ(doc.committed(), Bitmap32(100, 100, kWhite));
  EXPECT_EQ(doc.surface(), doc.committed());
  EXPECT_FALSE(doc.history().canUndo());
  EXPECT_FALSE(doc.history().canRepeat());
  EXPECT_EQ(doc.history().bytes(), 0u);
}

TEST_F(UndoHistoryTest, EveryKindOfStepUndoesAndRepeatsExactly) {
  ExpectWalksBackAndForth({
      {"drawn rectangle",
       [](ImageDocument& d) {
         Draw(d, {10, 10, 30, 20}, 1);
       }},
      {"spans over each other",
       [](ImageDocument& d) {
         DrawSpans(d, {{5, 0, 50}, {5, 20, 70}, {6, 3, 4}, {5, 60, 61}}, 2);
       }},
      {"two commits in one step",
       [](ImageDocument& d) {
         d.beginEdit();
         FillPixelRect(d.surface(), {0, 0, 40, 40}, 3);
         d.commitSurface(PixelRect{0, 0, 40, 40});
         FillPixelRect(d.surface(), {20, 20, 60, 60}, 4);
         d.commitSurface(PixelRect{20, 20, 60, 60});
       }},
      {"in place, region named",
       [](ImageDocument& d) {
         WriteInPlace(d, {50, 50, 99, 90}, 5, true);
       }},
      {"in place, found by comparing",
       [](ImageDocument& d) {
         WriteInPlace(d, {0, 95, 100, 100}, 6, false);
       }},
      {"a region across the edges",
       [](ImageDocument& d) {
         Draw(d, {-5, -5, 8, 200}, 7);
       }},
      {"an edit that changes nothing",
       [](ImageDocument& d) {
         Draw(d, {0, 0, 3, 3}, 7);
       }},
      {"whole picture", [](ImageDocument& d) { PaintAll(d, 8); }},
      {"larger", [](ImageDocument& d) { Resize(d, 130, 70, 9); }},
      {"drawn on the larger",
       [](ImageDocument& d) {
         Draw(d, {100, 60, 130, 70}, 10);
       }},
      {"smaller", [](ImageDocument& d) { Resize(d, 20, 90, 11); }},
  });
}

TEST_F(UndoHistoryTest, ANewEditDropsTheUndoneSteps) {
  Draw(doc, {0, 0, 10, 10}, 1);
  Draw(doc, {0, 0, 10, 10}, 2);
  ASSERT_TRUE(doc.stepBack());
  Draw(doc, {5, 5, 20, 20}, 3);
  EXPECT_FALSE(doc.history().canRepeat());
  EXPECT_EQ(doc.history().undoCount(), 2);
  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(doc.committed().at(0, 0), 1u);
  EXPECT_EQ(doc.committed().at(15, 15), kWhite);
}

TEST_F(UndoHistoryTest, ASmallEditKeepsOnlyWhatItChanged) {
  for (int32_t i = 0; i < 5; ++i) DrawSpans(doc, {{i, 0, 100}}, 1);
  // Five rows of 100 pixels, and one span record each.
  EXPECT_EQ(doc.history().bytes(), 5 * (100 * 4 + sizeof(RowSpan)));
  // An outline keeps its pixels, not its rectangle.
  doc.beginEdit();
  doc.surface().at(10, 50) = 2;
  doc.surface().at(90, 50) = 2;
  doc.commitSurface(PixelRect{0, 50, 100, 51});
  EXPECT_EQ(doc.history().bytes(), 5 * (100 * 4 + sizeof(RowSpan)) + 2 * (4 + sizeof(RowSpan)));
}

// Far more steps than a picture-sized history could hold, all walked back and forth.
TEST_F(UndoHistoryTest, KeepsHundredsOfSteps) {
  std::vector<Edit> edits;
  for (int32_t i = 0; i < 300; ++i)
    edits.push_back({"line", [i](ImageDocument& d) {
                       DrawSpans(d, {{i % 100, 0, 1 + i / 3}}, i);
                     }});
  ExpectWalksBackAndForth(edits);
}

TEST_F(UndoHistoryTest, TheOldestStepsDropAtTheStepLimit) {
  const size_t extra = 5;
  for (size_t i = 0; i < UndoHistory::kMaxSteps + extra; ++i)
    Draw(doc, {0, 0, 1, 1}, static_cast<PixelWord>(i + 1));
  EXPECT_EQ(doc.history().undoCount(), static_cast<int>(UndoHistory::kMaxSteps));
  while (doc.stepBack()) {
  }
  EXPECT_EQ(doc.committed().at(0, 0), extra);  // the state after the fifth edit
}

// The budget forced small: whole-picture steps keep 40,000 bytes each.
TEST_F(UndoHistoryTest, TheOldestStepsDropOverTheBudget) {
  const struct {
    size_t budget;
    int kept;
  } cases[] = {
      {3 * kWholeStartPicture, 3},
      {3 * kWholeStartPicture - 1, 2},
      {1, 1},  // a step larger than the whole budget can still be undone once
  };
  for (const auto& c : cases) {
    doc.replaceImage(Bitmap32(100, 100, kWhite));
    doc.setHistoryBudget(c.budget);
    for (PixelWord colour = 1; colour <= 6; ++colour) PaintAll(doc, colour);
    EXPECT_EQ(doc.history().undoCount(), c.kept) << c.budget;
    EXPECT_LE(doc.history().bytes(), std::max(c.budget, kWholeStartPicture)) << c.budget;
    while (doc.stepBack()) {
    }
    EXPECT_EQ(doc.committed(), Bitmap32(100, 100, 6 - c.kept)) << c.budget;
    while (doc.stepForward()) {
    }
    EXPECT_EQ(doc.committed(), Bitmap32(100, 100, 6)) << c.budget;
  }
  // Lowering the budget drops the oldest steps at once.
  doc.setHistoryBudget(UndoHistory::DefaultBudget());
  for (PixelWord colour = 1; colour <= 4; ++colour) PaintAll(doc, colour);
  doc.setHistoryBudget(2 * kWholeStartPicture);
  EXPECT_EQ(doc.history().undoCount(), 2);
}

TEST_F(UndoHistoryTest, TheDefaultBudgetIsAQuarterOfMemoryAtMostFourGiB) {
  const size_t budget = UndoHistory::DefaultBudget();
  EXPECT_LE(budget, UndoHistory::kMaxBudget);
  EXPECT_GE(budget, size_t{64} << 20);  // any machine that runs the tests has 256 MiB
}

struct Snapshot {
  Bitmap32 committed, surface;
  int undoCount, redoCount;
  uint64_t stateId;
  size_t bytes;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const ImageDocument& d) {
  return {d.committed(),
          d.surface(),
          d.history().undoCount(),
          d.history().redoCount(),
          d.history().currentStateId(),
          d.history().bytes()};
}

// Every allocation of every kind of step, failed in turn: each failure throws std::bad_alloc
// and leaves the document and its history as they were, undone steps included; then the
// command goes through. At the end the history still walks back through every state.
TEST_F(UndoHistoryTest, AFailedAllocationLeavesDocumentAndHistoryAsTheyWere) {
  const struct {
    const char* what;
    std::function<void(ImageDocument&)> run;
    bool allocates;
  } commands[] = {
      {"drawn",
       [](ImageDocument& d) {
         Draw(d, {10, 10, 60, 40}, 1);
       },
       true},
      {"spans",
       [](ImageDocument& d) {
         DrawSpans(d, {{3, 0, 90}, {4, 10, 20}}, 2);
       },
       true},
      {"undo", [](ImageDocument& d) { d.stepBack(); }, false},
      {"drawn over an undone step",
       [](ImageDocument& d) {
         Draw(d, {0, 0, 100, 5}, 3);
       },
       true},
      {"in place",
       [](ImageDocument& d) {
         WriteInPlace(d, {40, 40, 70, 95}, 4, true);
       },
       true},
      {"whole picture", [](ImageDocument& d) { PaintAll(d, 6); }, true},
      // Keeps its surface, for a drawing that may follow: the new size's operation then
      // needs no copy of its own.
      {"compared",
       [](ImageDocument& d) {
         WriteInPlace(d, {0, 60, 100, 61}, 5, false);
       },
       true},
      {"new size", [](ImageDocument& d) { Resize(d, 50, 120, 7); }, true},
      // Swaps, even across a new size.
      {"undo of the new size", [](ImageDocument& d) { d.stepBack(); }, false},
      {"repeat of the new size", [](ImageDocument& d) { d.stepForward(); }, false},
  };
  for (const auto& c : commands) {
    int n = 1;
    for (;; ++n) {
      const Snapshot before = Take(doc);
      bool threw = false, failed = false;
      {
        testing::AllocationFailureScope failing(n, 1);
        try {
          c.run(doc);
        } catch (const std::bad_alloc&) {
          threw = true;
        }
        failed = testing::AllocationFailed();
      }
      ASSERT_EQ(threw, failed) << c.what << ", allocation " << n;
      if (!threw) break;
      // Whatever a failed in-place edit wrote, its caller puts back from the surface.
      const_cast<Bitmap32&>(doc.committed()) = doc.surface();
      ASSERT_TRUE(Take(doc) == before) << c.what << ", allocation " << n;
    }
    EXPECT_EQ(n > 1, c.allocates) << c.what;
  }
  // The same commands without a failure give the same history, state by state.
  testing::RecordingEnvironment otherEnv;
  ImageDocument reference(otherEnv);
  for (const auto& c : commands) c.run(reference);
  ASSERT_EQ(doc.history().undoCount(), 6);
  ASSERT_EQ(reference.history().undoCount(), 6);
  while (reference.stepBack()) {
    ASSERT_TRUE(doc.stepBack());
    ASSERT_EQ(doc.committed(), reference.committed());
  }
  EXPECT_EQ(doc.committed(), Bitmap32(100, 100, kWhite));
}

// An open picture is one buffer: the surface is made only when something is drawn on it, and
// let go when the drawing is committed.
TEST_F(UndoHistoryTest, TheSurfaceIsACopyOnlyWhileSomethingIsDrawn) {
  PaintAll(doc, 7);
  Bitmap32 picture(200, 100, 3);
  {
    testing::AllocationFailureScope failing(1, 40000);
    doc.replaceImage(std::move(picture));  // takes the picture without a copy
    EXPECT_FALSE(testing::AllocationFailed());
  }
  EXPECT_FALSE(doc.ownsSurface());
  EXPECT_FALSE(doc.history().canUndo());
  doc.surface().at(0, 0) = 4;  // a preview
  EXPECT_TRUE(doc.ownsSurface());
  EXPECT_EQ(doc.committed().at(0, 0), 3u);
  doc.restoreSurface(PixelRect{0, 0, 1, 1});
  Draw(doc, {0, 0, 10, 10}, 5);
  EXPECT_FALSE(doc.ownsSurface());
  EXPECT_EQ(std::as_const(doc).surface().at(5, 5), 5u);
  ASSERT_TRUE(doc.stepBack());
  EXPECT_FALSE(doc.ownsSurface());
  EXPECT_EQ(doc.committed(), Bitmap32(200, 100, 3));
}

}  // namespace
}  // namespace pict
