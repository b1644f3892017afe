#include "core/parallel.h"

#include "core/progress.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <vector>

namespace pict {

namespace {

// Below this many cost units a block does not pay for the start of a thread.
constexpr int64_t kMinCostPerBlock = int64_t{1} << 15;
// Blocks per worker in large loops.
constexpr int64_t kBlocksPerWorker = 4;

struct ThreadStartFailures {
  std::mutex lock;
  unsigned allowed = 0;
  unsigned failing = 0;
};

std::atomic<unsigned>& ProcessWorkerLimit() {
  static std::atomic<unsigned> limit{0};
  return limit;
}

// A thread's own share of the workers; 0 when it has none and the process's limit holds.
thread_local unsigned threadShare = 0;

// How many loops this thread runs inside, its starter's counted: only the outermost loop of a
// piece of work reports its blocks as the work's progress, since an inner loop's count is a
// part of one block.
thread_local unsigned loopDepth = 0;

class ScopedLoopDepth {
 public:
  explicit ScopedLoopDepth(unsigned depth) : previous_(loopDepth) { loopDepth = depth; }
  ~ScopedLoopDepth() { loopDepth = previous_; }
  ScopedLoopDepth(const ScopedLoopDepth&) = delete;
  ScopedLoopDepth& operator=(const ScopedLoopDepth&) = delete;

 private:
  unsigned previous_;
};

ThreadStartFailures& InjectedFailures() {
  static ThreadStartFailures failures;
  return failures;
}

}  // namespace

void SetWorkerLimit(unsigned limit) {
  ProcessWorkerLimit().store(std::min(limit, kMaxWorkerLimit), std::memory_order_relaxed);
}

unsigned WorkerLimitSetting() {
  return ProcessWorkerLimit().load(std::memory_order_relaxed);
}

unsigned WorkerLimit() {
  if (threadShare > 0) return threadShare;
  const unsigned limit = ProcessWorkerLimit().load(std::memory_order_relaxed);
  return limit > 0 ? limit : std::max(1u, std::thread::hardware_concurrency());
}

std::optional<unsigned> ParseWorkerLimit(std::string_view text) {
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxWorkerLimit)
    return std::nullopt;
  return value;
}

ScopedThreadWorkerLimit::ScopedThreadWorkerLimit(unsigned share) : previous_(threadShare) {
  threadShare = std::max(1u, share);
}

ScopedThreadWorkerLimit::~ScopedThreadWorkerLimit() {
  threadShare = previous_;
}

unsigned WorkerCount(unsigned requested, size_t items) {
  const unsigned limit = WorkerLimit();
  const unsigned wanted = requested > 0 ? std::min(requested, limit) : limit;
  return static_cast<unsigned>(std::max<size_t>(1, std::min<size_t>(wanted, items)));
}

void CheckThreadStart() {
  ThreadStartFailures& failures = InjectedFailures();
  const std::lock_guard guard(failures.lock);
  if (failures.failing == 0) return;
  if (failures.allowed > 0) {
    --failures.allowed;
    return;
  }
  --failures.failing;
  throw std::system_error(EAGAIN, std::generic_category(), "thread start refused by test hook");
}

void FailThreadStarts(unsigned count, unsigned after) {
  ThreadStartFailures& failures = InjectedFailures();
  const std::lock_guard guard(failures.lock);
  failures.allowed = count > 0 ? after : 0;
  failures.failing = count;
}

unsigned RowBlockCount(int64_t rows, int64_t costPerRow, unsigned workers) {
  if (rows <= 0 || workers <= 1) return 1;
  const int64_t byWork =
      std::max<int64_t>(1, rows * std::max<int64_t>(1, costPerRow) / kMinCostPerBlock);
  return static_cast<unsigned>(
      std::min<int64_t>({byWork, rows, kBlocksPerWorker * static_cast<int64_t>(workers)}));
}

namespace detail {

void RunBlocks(size_t blocks, unsigned workers, const void* body,
               void (*call)(const void*, size_t)) {
  if (blocks == 0) return;
  std::atomic<size_t> next{0};
  std::atomic<bool> stopped{false};
  std::mutex errorLock;
  std::exception_ptr firstError;
  const unsigned share = WorkerLimit();
  // The work this loop belongs to is polled between blocks, so that a cancel stops it within
  // a block's time; a cancelled poll throws, and ends the loop as a failing block does.
  ProgressToken* const token = CurrentProgress();
  const unsigned depth = loopDepth;
  std::atomic<size_t> finished{0};
  const auto work = [&]() noexcept {
    // A helper's own loops keep to the share of the thread that started it, and to its work.
    const ScopedThreadWorkerLimit inherited(share);
    const ScopedProgress progress(token);
    const ScopedLoopDepth nested(depth + 1);
    try {
      while (!stopped.load(std::memory_order_relaxed)) {
        PollCancellation();
        const size_t block = next.fetch_add(1, std::memory_order_relaxed);
        if (block >= blocks) return;
        call(body, block);
        const size_t count = finished.fetch_add(1, std::memory_order_relaxed) + 1;
        if (token != nullptr && depth == 0) token->report(count, blocks);
      }
    } catch (...) {
      stopped.store(true, std::memory_order_relaxed);
      const std::lock_guard guard(errorLock);
      if (!firstError) firstError = std::current_exception();
    }
  };

  const size_t helpers = std::min<size_t>(blocks, std::clamp(workers, 1u, share)) - 1;
  std::vector<std::jthread> threads;
  try {
    threads.reserve(helpers);
    for (size_t t = 0; t < helpers; ++t) threads.push_back(StartThread(work));
  } catch (const std::system_error&) {
    // No more threads to be had: the calling thread takes the blocks they would have taken.
  } catch (const std::bad_alloc&) {
    // The same when there is no memory for a thread; the blocks need none from the loop.
  }
  work();
  for (std::jthread& thread : threads) thread.join();
  if (firstError) std::rethrow_exception(firstError);
}

}  // namespace detail

}  // namespace pict
