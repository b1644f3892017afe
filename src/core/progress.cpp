/*
 * Keeps one current token per thread, so that code deep inside a piece of work can poll, report
 * and seal without being handed the token; without one, those calls do nothing.
 */
#include "core/progress.h"

#include <algorithm>

namespace pict {
namespace {

thread_local ProgressToken* currentToken = nullptr;

}  // namespace

void ProgressToken::report(uint64_t done, uint64_t total) noexcept {
  if (total == 0) return;
  // In floating point, so that a count of bytes near the top of 64 bits cannot wrap.
  const double fraction = static_cast<double>(std::min(done, total)) / static_cast<double>(total);
  // The cast drops the fraction: 2 of 3 units is stored as 666.
  done_.store(static_cast<int32_t>(fraction * kScale), std::memory_order_relaxed);
}

void ProgressToken::seal() {
  State expected = State::Running;
  // A failed exchange leaves the state it found in `expected`: Cancelled throws, while Sealed
  // makes a repeated seal harmless.
  if (!state_.compare_exchange_strong(expected, State::Sealed, std::memory_order_relaxed) &&
      expected == State::Cancelled)
    throw WorkCancelled();
}

ProgressToken* CurrentProgress() noexcept {
  return currentToken;
}

ScopedProgress::ScopedProgress(ProgressToken* token) noexcept : previous_(currentToken) {
  currentToken = token;
}

ScopedProgress::~ScopedProgress() {
  // Restoring the outer token lets scopes nest, provided they end in reverse order on the same
  // thread.
  currentToken = previous_;
}

void PollCancellation() {
  if (currentToken != nullptr && currentToken->cancelled()) throw WorkCancelled();
}

void SealProgress() {
  if (currentToken != nullptr) currentToken->seal();
}

void ReportProgress(uint64_t done, uint64_t total) {
  PollCancellation();
  if (currentToken != nullptr) currentToken->report(done, total);
}

}  // namespace pict
