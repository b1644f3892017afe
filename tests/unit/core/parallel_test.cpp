/*
 * Tests how many workers a loop gets and how blocks are shared among them. The counts come from
 * the request, the number of items, a process setting and a per-thread share. The loops are then
 * checked to run each block once, even when thread starts are made to fail, and to pass a block's
 * exception to the caller. Bodies that may run on several threads count in atomics or write to a
 * slot of their own.
 */
#include "core/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "support/thread_start_failures.h"

namespace pict {
namespace {

TEST(WorkerCount, TakesTheRequestOrTheHardwareWithinTheItems) {
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  struct Case {
    unsigned requested;
    size_t items;
    unsigned expected;
  };
  // A request of 0 means the hardware's count; two items hold three workers to 2, and no items
  // still give 1.
  const Case cases[] = {{3, 100, 3}, {3, 2, 2}, {5, 0, 1}, {0, 1, 1}, {0, 100000, hardware}};
  for (const Case& c : cases)
    EXPECT_EQ(WorkerCount(c.requested, c.items), c.expected) << c.requested << ", " << c.items;
}

// --threads and PICTORINE_THREADS: the limit caps every loop, and 1 keeps all work on the
// calling thread; a thread's own share (files converted at once) reaches its loops' helpers.
TEST(WorkerLimit, CapsEveryLoopAndReachesTheHelpers) {
  // The setting outlasts the test, so the old value is kept here and put back below.
  const unsigned before = WorkerLimitSetting();
  SetWorkerLimit(1);
  EXPECT_EQ(WorkerCount(), 1u);
  EXPECT_EQ(WorkerCount(7), 1u);
  std::vector<std::thread::id> ran(16);
  ForEachBlock(ran.size(), 8, [&](size_t block) { ran[block] = std::this_thread::get_id(); });
  EXPECT_EQ(std::count(ran.begin(), ran.end(), std::this_thread::get_id()), 16);

  SetWorkerLimit(6);
  EXPECT_EQ(WorkerCount(), 6u);
  EXPECT_EQ(WorkerCount(9), 6u);
  EXPECT_EQ(WorkerCount(2), 2u);
  {
    // The share replaces the limit of 6 on this thread until the scope ends, after which 6 must
    // show again.
    const ScopedThreadWorkerLimit share(3);
    EXPECT_EQ(WorkerCount(), 3u);
    std::atomic<unsigned> largestSeen{0};
    ForEachBlock(8, 8, [&](size_t) {
      const unsigned seen = WorkerLimit();
      unsigned old = largestSeen.load();
      // Keeps the maximum: a failed exchange reloads old, and the loop ends once old is no smaller
      // than seen. A helper that saw 6 instead of the share would leave 6 here.
      while (old < seen && !largestSeen.compare_exchange_weak(old, seen)) {
      }
    });
    EXPECT_EQ(largestSeen.load(), 3u);
  }
  EXPECT_EQ(WorkerCount(), 6u);
  SetWorkerLimit(before);

  struct Case {
    const char* text;
    std::optional<unsigned> value;
  };
  // Accepted values run from 1 to 1024, and the whole text must be the number, so "4x" gives
  // nothing.
  for (const Case& c :
       {Case{"1", 1u}, Case{"1024", 1024u}, Case{"0", std::nullopt}, Case{"1025", std::nullopt},
        Case{"4x", std::nullopt}, Case{"", std::nullopt}, Case{"-2", std::nullopt}})
    EXPECT_EQ(ParseWorkerLimit(c.text), c.value) << c.text;
}

TEST(StartThread, FailsTheStartsTheHookNames) {
  // One start succeeds, the next two fail, and the fourth succeeds again.
  const ScopedThreadStartFailures failures(2, 1);
  const auto start = [] { return StartThread([] {}); };
  EXPECT_NO_THROW(start());
  EXPECT_THROW(start(), std::system_error);
  EXPECT_THROW(start(), std::system_error);
  EXPECT_NO_THROW(start());
}

TEST(ForEachBlock, RunsEveryBlockOnceHoweverFewThreadsStart) {
  struct Case {
    size_t blocks;
    unsigned workers;
  };
  // Includes no blocks at all, a single worker, and more workers than blocks.
  const Case cases[] = {{0, 4}, {1, 4}, {5, 1}, {7, 3}, {64, 8}, {3, 16}};
  for (const Case& c : cases) {
    for (const ThreadStartShortage& shortage : kThreadStartShortages) {
      for (const bool shortOfThreads : {false, true}) {
        // A count of 0 fails no start, so each shortage is paired with a run that has all its
        // threads.
        const ScopedThreadStartFailures failures(shortOfThreads ? kEveryLaterStart : 0,
                                                 shortage.started);
        std::vector<std::atomic<int>> runs(c.blocks);
        ForEachBlock(c.blocks, c.workers, [&](size_t block) { ++runs[block]; });
        for (size_t b = 0; b < c.blocks; ++b) {
          EXPECT_EQ(runs[b].load(), 1)
              << "block " << b << " of " << c.blocks << " on " << c.workers << " workers, "
              << (shortOfThreads ? shortage.name : "every thread");
        }
      }
    }
  }
}

TEST(ForEachRowBlock, CoversTheRowsInContiguousBlocks) {
  for (const unsigned workers : {1u, 3u, 8u}) {
    std::vector<std::atomic<int>> runs(1000);
    std::atomic<int> blocks{0};
    // Each row is worth a block of its own, so the loop splits as far as the workers allow.
    ForEachRowBlock(1000, int64_t{1} << 15, workers, [&](int32_t first, int32_t end) {
      ASSERT_LT(first, end);
      ++blocks;
      for (int32_t row = first; row < end; ++row) ++runs[static_cast<size_t>(row)];
    });
    for (size_t row = 0; row < runs.size(); ++row)
      ASSERT_EQ(runs[row].load(), 1) << "row " << row << " on " << workers << " workers";
    // One worker must get the rows as a single block, while 3 or 8 must split them.
    EXPECT_EQ(blocks.load() > 1, workers > 1) << workers << " workers";
  }
}

// Each of the workers takes exactly one block and holds it until all have theirs, so the block
// that throws runs on the thread the case names.
TEST(ForEachBlock, RethrowsABlocksExceptionOnTheCallerAfterTheOthersFinish) {
  constexpr unsigned kWorkers = 4;
  for (const bool onCaller : {true, false}) {
    const std::thread::id caller = std::this_thread::get_id();
    // Needs four threads running at once: with a worker limit below 4, the blocks already taken
    // would wait here forever.
    std::latch allTaken(kWorkers);
    std::atomic<unsigned> finished{0};
    std::atomic<bool> thrown{false};
    const auto body = [&](size_t) {
      allTaken.arrive_and_wait();
      const bool here = (std::this_thread::get_id() == caller) == onCaller;
      // In the helper case three threads qualify, and the exchange lets only the first throw, so
      // the other three blocks finish in both cases.
      if (here && !thrown.exchange(true)) throw std::bad_alloc();
      ++finished;
    };
    EXPECT_THROW(ForEachBlock(kWorkers, kWorkers, body), std::bad_alloc)
        << (onCaller ? "on the caller" : "on a helper");
    EXPECT_EQ(finished.load(), kWorkers - 1) << (onCaller ? "on the caller" : "on a helper");
  }
}

TEST(ForEachBlock, HandsOutNoBlockAfterOneThrows) {
  // A plain vector will do because a single worker runs the blocks one after another; block 3 is
  // recorded before it throws, so it ends the list.
  std::vector<size_t> ran;
  const auto body = [&](size_t block) {
    ran.push_back(block);
    if (block == 3) throw std::runtime_error("block 3");
  };
  EXPECT_THROW(ForEachBlock(10, 1, body), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<size_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace pict
