#pragma once
// The one parallel loop. A caller cuts its work into numbered blocks whose results do not depend
// on which thread runs them or when; threads take the next block not yet taken, the calling
// thread among them. So the result is the same for any number of workers, one included.
//
// Threads are a resource like memory. When the system cannot start one, the calling thread does
// the blocks it would have done. When a block throws (std::bad_alloc, say), no further blocks are
// handed out, the blocks already running finish, and the first exception is rethrown on the
// calling thread.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

namespace pict {

// The most workers any loop may use (its calling thread counted), as set by --threads or
// PICTORINE_THREADS; 0 means one per hardware thread. 1 starts no helper thread at all.
void SetWorkerLimit(unsigned limit);
// The process's limit as last set, 0 included.
unsigned WorkerLimitSetting();

// The limit in force on this thread: its own share (see ScopedThreadWorkerLimit) or the
// process's, with 0 resolved to the hardware's thread count.
unsigned WorkerLimit();

// A worker count as --threads and PICTORINE_THREADS give it: a whole number from 1 to
// kMaxWorkerLimit.
constexpr unsigned kMaxWorkerLimit = 1024;
std::optional<unsigned> ParseWorkerLimit(std::string_view text);

// Gives the calling thread, and the helpers its loops start, a share of the workers of its
// own, so that several files converted at once divide the limit among them.
class ScopedThreadWorkerLimit {
 public:
  explicit ScopedThreadWorkerLimit(unsigned share);
  ~ScopedThreadWorkerLimit();
  ScopedThreadWorkerLimit(const ScopedThreadWorkerLimit&) = delete;
  ScopedThreadWorkerLimit& operator=(const ScopedThreadWorkerLimit&) = delete;

 private:
  unsigned previous_;
};

// `requested` workers, or WorkerLimit() when it is 0; never more than WorkerLimit() or `items`,
// never fewer than 1.
unsigned WorkerCount(unsigned requested = 0, size_t items = std::numeric_limits<size_t>::max());

// Throws std::system_error when the test hook below makes this thread start fail.
void CheckThreadStart();

// Starts fn on a thread of its own. Throws std::system_error when the system has no thread to
// give (or the test hook says so), and std::bad_alloc when there is no memory for one.
template <class Fn>
std::jthread StartThread(Fn&& fn) {
  CheckThreadStart();
  return std::jthread(std::forward<Fn>(fn));
}

// Test hook, process-wide: the next `after` thread starts succeed, and the `count` after them
// fail as if the system had no threads left. A call replaces the previous one; count 0 ends it.
void FailThreadStarts(unsigned count, unsigned after = 0);

// Items [first, last) of block `index` when `count` items are cut into `blocks` contiguous
// blocks.
struct BlockRange {
  size_t first = 0;
  size_t last = 0;
};
constexpr BlockRange RangeOfBlock(size_t count, size_t blocks, size_t index) {
  return {count * index / blocks, count * (index + 1) / blocks};
}

namespace detail {
void RunBlocks(size_t blocks, unsigned workers, const void* body,
               void (*call)(const void*, size_t));
}  // namespace detail

// Runs body(block) for every block in [0, blocks) on up to `workers` threads (0 counts as 1, and
// never more than WorkerLimit()), the calling thread among them, and returns when all are done.
template <class Body>
void ForEachBlock(size_t blocks, unsigned workers, const Body& body) {
  detail::RunBlocks(blocks, workers, &body,
                    [](const void* b, size_t block) { (*static_cast<const Body*>(b))(block); });
}

// How many blocks a loop over `rows` rows is worth splitting into, when a row costs `costPerRow`
// units of about one working-image cell each (a colour conversion and a few multiply-adds):
// small loops stay in one block, where starting threads would cost more than it saves, and large
// ones get several blocks per worker, so that a worker the system holds back does not hold up
// the others.
unsigned RowBlockCount(int64_t rows, int64_t costPerRow, unsigned workers);

// Runs body(firstRow, endRow) over [0, rows) in RowBlockCount contiguous blocks.
template <class Body>
void ForEachRowBlock(int32_t rows, int64_t costPerRow, unsigned workers, const Body& body) {
  if (rows <= 0) return;
  const unsigned blocks = RowBlockCount(rows, costPerRow, workers);
  ForEachBlock(blocks, workers, [&](size_t block) {
    const BlockRange range = RangeOfBlock(static_cast<size_t>(rows), blocks, block);
    body(static_cast<int32_t>(range.first), static_cast<int32_t>(range.last));
  });
}

}  // namespace pict
