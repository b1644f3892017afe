#include "app/background_work.h"

#include <new>
#include <system_error>
#include <utility>

#include "core/parallel.h"

namespace pict {

BackgroundWork::BackgroundWork(std::function<void()> ended) : ended_(std::move(ended)) {}

BackgroundWork::~BackgroundWork() {
  cancel();
  wait();
}

void BackgroundWork::start(std::string what, Work work) {
  // Everything the work needs is allocated before it is known to be busy.
  auto token = std::make_unique<ProgressToken>();
  what_ = std::move(what);
  work_ = std::move(work);
  token_ = std::move(token);
  result_ = nullptr;
  error_ = nullptr;
  done_ = false;
  busy_ = true;
  try {
    thread_ = StartThread([this] { run(); });
  } catch (const std::system_error&) {
    run();  // no thread to be had: the window waits for the work, as it did before threads
  } catch (const std::bad_alloc&) {
    run();
  }
}

void BackgroundWork::run() noexcept {
  {
    const ScopedProgress progress(token_.get());
    try {
      result_ = work_();
    } catch (const WorkCancelled&) {
      // Dropped at finish(), as any result of cancelled work is.
    } catch (...) {
      error_ = std::current_exception();
    }
  }
  done_ = true;
  ended_();
}

void BackgroundWork::cancel() {
  if (token_) token_->cancel();
}

void BackgroundWork::wait() {
  if (thread_.joinable()) thread_.join();
}

void BackgroundWork::reset() {
  wait();
  busy_ = false;
  work_ = nullptr;
  token_.reset();
}

void BackgroundWork::finish() {
  if (!busy_ || !done_) return;
  const bool dropped = cancelled();
  reset();
  Commit commit = std::move(result_);
  result_ = nullptr;
  std::exception_ptr error = std::exchange(error_, nullptr);
  if (dropped) return;
  if (error) std::rethrow_exception(error);
  if (commit) commit();
}

}  // namespace pict
