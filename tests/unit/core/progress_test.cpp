// The progress token as the parallel loop and the decoders use it: a cancel stops the loop
// between blocks on every thread, only the outermost loop reports, and the fraction is right
// at the ends of 64 bits.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/parallel.h"
#include "core/progress.h"

namespace pict {
namespace {

TEST(ProgressTest, ACancelStopsTheLoopOnEveryThreadAndReachesTheCaller) {
  ProgressToken token;
  const ScopedProgress scope(&token);
  constexpr size_t kBlocks = 10'000;
  // Blocks may run on several threads at once, so the count and the flag are atomic.
  std::atomic<size_t> ran{0};
  std::atomic<bool> innerPolled{false};
  EXPECT_THROW(ForEachBlock(kBlocks, 4,
                            [&](size_t block) {
                              ++ran;
                              if (block == 3) token.cancel();
                              // A block polls the work's token on whichever thread runs it.
                              try {
                                PollCancellation();
                              } catch (const WorkCancelled&) {
                                // Block 3 polls right after it cancels, so at least one block gets
                                // here; the flag tells a throw inside a block from the loop's own
                                // stop between blocks.
                                innerPolled = true;
                                throw;
                              }
                            }),
               WorkCancelled);
  EXPECT_TRUE(innerPolled);
  EXPECT_LT(ran.load(), kBlocks);
  EXPECT_TRUE(token.cancelled());
}

TEST(ProgressTest, OnlyTheOutermostLoopReportsItsBlocks) {
  ProgressToken token;
  const ScopedProgress scope(&token);
  EXPECT_EQ(token.done(), ProgressToken::kUnknown);
  std::vector<int32_t> seen;
  // With one thread the blocks run in order, and `seen` needs no lock.
  ForEachBlock(4, 1, [&](size_t) {
    ForEachBlock(1000, 1, [](size_t) {});
    // Read before the outer loop counts this block: the first sees kUnknown, the second 1 of 4,
    // which is 250. Had the inner loop reported, its 1000 finished blocks would show here instead.
    seen.push_back(token.done());
  });
  EXPECT_EQ(seen, (std::vector<int32_t>{ProgressToken::kUnknown, 250, 500, 750}));
  EXPECT_EQ(token.done(), ProgressToken::kScale);
}

TEST(ProgressTest, ReportsTheFractionClampedAndIgnoresAnEmptyTotal) {
  constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();
  struct Case {
    uint64_t done, total;
    int32_t expected;
  };
  // The last two cases overflow 64 bits if `done` is multiplied by 1000 first. The exact share of
  // kTop / 2 lies just under 500, so truncating it would give 499, not the 500 expected.
  for (const Case& c : {Case{0, 10, 0}, Case{5, 10, 500}, Case{15, 10, 1000},
                        Case{kTop / 2, kTop, 500}, Case{kTop, kTop, 1000}}) {
    ProgressToken token;
    token.report(c.done, c.total);
    EXPECT_EQ(token.done(), c.expected) << c.done << " of " << c.total;
  }
  ProgressToken token;
  token.report(3, 0);
  EXPECT_EQ(token.done(), ProgressToken::kUnknown);
}

TEST(ProgressTest, ASealedTokenTakesNoCancelAndACancelledOneRefusesTheSeal) {
  ProgressToken sealed;
  // Whichever comes first wins: a cancel after the seal is dropped, while a seal after the cancel
  // throws and leaves the token cancelled.
  sealed.seal();
  sealed.cancel();
  EXPECT_FALSE(sealed.cancelled());
  ProgressToken cancelled;
  cancelled.cancel();
  EXPECT_THROW(cancelled.seal(), WorkCancelled);
  EXPECT_TRUE(cancelled.cancelled());
}

TEST(ProgressTest, WithoutATokenPollsAndReportsDoNothing) {
  // The checks below mean something only if no earlier test left its token installed on this
  // thread.
  ASSERT_EQ(CurrentProgress(), nullptr);
  EXPECT_NO_THROW(ReportProgress(1, 2));
  EXPECT_NO_THROW(SealProgress());
  std::atomic<size_t> ran{0};
  ForEachBlock(100, 4, [&](size_t) { ++ran; });
  EXPECT_EQ(ran.load(), 100u);
  {
    ProgressToken token;
    // Declared after the token, so it is destroyed first and the token outlives its installation.
    const ScopedProgress scope(&token);
    EXPECT_EQ(CurrentProgress(), &token);
  }
  EXPECT_EQ(CurrentProgress(), nullptr);
}

}  // namespace
}  // namespace pict
