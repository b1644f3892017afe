#pragma once
// Long work (opening a large picture, an image operation on one) on a thread of its own, one
// piece at a time, so that the window keeps painting and answering while it runs. The work
// computes into buffers of its own and hands back the step that commits its result; that step
// runs on the interface thread, and only when the work completed and was not cancelled. So a
// cancel or a failure leaves the document and its history exactly as they were.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/progress.h"

namespace pict {

class BackgroundWork {
 public:
  // What the work hands back: the step that puts its result into the document.
  using Commit = std::function<void()>;
  using Work = std::function<Commit()>;

  // `ended` is called on the worker thread once the work has ended, however it ended, so that
  // the owner can wake its interface thread, which then calls finish().
  explicit BackgroundWork(std::function<void()> ended);
  // A piece of work still running is cancelled and waited for; its result is dropped.
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // Starts `work` under a token of its own; `what` names it for the status bar ("Opening
  // "x.png""). One piece at a time: the caller greys whatever would start another. When no
  // thread can be started, the work runs on the calling thread, and finish() still commits it.
  void start(std::string what, Work work);
  // From start() until finish() has committed or dropped the result.
  bool busy() const { return busy_; }
  const std::string& what() const { return what_; }
  // In parts of ProgressToken::kScale, or ProgressToken::kUnknown.
  int32_t progress() const { return token_ ? token_->done() : ProgressToken::kUnknown; }
  // Asks the work to stop; whatever it computes from here on is dropped, even if it completes.
  void cancel();
  bool cancelled() const { return token_ && token_->cancelled(); }

  // On the interface thread: when the work has ended, waits for its thread, then commits the
  // result if the work completed and was not cancelled, else drops it. A failure of the work
  // (no memory, no thread) is rethrown here, for the caller's message. Nothing while it runs.
  void finish();
  // Waits until the work has ended, without committing (the tests, and the window's close).
  void wait();

 private:
  void run() noexcept;
  // Ends the busy state and hands back what the work left, whatever finish() does with it.
  void reset();

  std::function<void()> ended_;
  bool busy_ = false;
  std::string what_;
  Work work_;
  // The worker reads the token and writes the result and the error before it sets done_; the
  // interface thread reads them only after it has seen done_ and joined the thread.
  std::unique_ptr<ProgressToken> token_;
  Commit result_;
  std::exception_ptr error_;
  std::atomic<bool> done_{false};
  std::jthread thread_;
};

// Where the commands send their long work, and from what size on: a file of `fromBytes` bytes
// or more to read, a picture of `fromPixels` pixels or more to compute or encode. Without
// `work`, everything runs on the interface thread.
struct LongWorkPlace {
  BackgroundWork* work = nullptr;
  uint64_t fromBytes = UINT64_MAX;
  int64_t fromPixels = INT64_MAX;

  bool takesBytes(uint64_t bytes) const { return work != nullptr && bytes >= fromBytes; }
  bool takesPixels(int64_t pixels) const { return work != nullptr && pixels >= fromPixels; }
};

}  // namespace pict
