#pragma once
// How far one long piece of work has come, and whether the user has given it up. The thread
// that runs the work reports into the token and polls it; the interface thread (or the batch
// tool's progress line) reads it and may cancel. Everything in it is atomic, so neither side
// waits for the other.
//
// A thread runs its work under a ScopedProgress, and the loops below it find the token without
// a parameter of their own: the parallel loop polls it between blocks and hands it to its
// helper threads, and the decoders poll it per band of rows. So an operation needs no change of
// its own to become cancellable: a cancelled token makes the next poll throw WorkCancelled,
// which unwinds the work like any other failure, and the work only ever wrote into buffers of
// its own.

#include <atomic>
#include <cstdint>
#include <exception>

namespace pict {

// Thrown by a poll of a cancelled token. Not an error the user must hear: whoever started the
// work catches it and drops what was computed.
class WorkCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "the work was cancelled"; }
};

class ProgressToken {
 public:
  // The fraction done, in parts of kScale; kUnknown until a loop first reports.
  static constexpr int32_t kScale = 1000;
  static constexpr int32_t kUnknown = -1;

  // A cancel after seal() is not taken.
  void cancel() noexcept {
    State expected = State::Running;
    state_.compare_exchange_strong(expected, State::Cancelled, std::memory_order_relaxed);
  }
  bool cancelled() const noexcept {
    return state_.load(std::memory_order_relaxed) == State::Cancelled;
  }
  // The work passes the point from which it must be finished and committed (a file about to be
  // replaced): from here it cannot be cancelled. Throws WorkCancelled when it already was.
  void seal();

  // `done` of `total` units, clamped to [0, 1]; a total of 0 reports nothing.
  void report(uint64_t done, uint64_t total) noexcept;
  int32_t done() const noexcept { return done_.load(std::memory_order_relaxed); }
  // A new stage of the work begins, whose loops report from 0 again.
  void beginStage() noexcept { done_.store(kUnknown, std::memory_order_relaxed); }

 private:
  enum class State { Running, Cancelled, Sealed };
  std::atomic<State> state_{State::Running};
  std::atomic<int32_t> done_{kUnknown};
};

// The token of the work running on this thread, or nullptr outside any.
ProgressToken* CurrentProgress() noexcept;

// Makes `token` the current one of this thread until the end of the scope.
class ScopedProgress {
 public:
  explicit ScopedProgress(ProgressToken* token) noexcept;
  ~ScopedProgress();
  ScopedProgress(const ScopedProgress&) = delete;
  ScopedProgress& operator=(const ScopedProgress&) = delete;

 private:
  ProgressToken* previous_;
};

// Throws WorkCancelled when the current token has been cancelled; nothing without a token.
void PollCancellation();

// Polls, then reports `done` of `total` to the current token, if any.
void ReportProgress(uint64_t done, uint64_t total);

// Seals the current token, if any (see ProgressToken::seal).
void SealProgress();

}  // namespace pict
