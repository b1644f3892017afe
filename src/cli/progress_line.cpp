/*
 * Keeps a progress line on the error stream from a background thread that sleeps, then redraws,
 * until the destructor stops it. stageLock_ guards the stage name, while streams_.lock guards the
 * stream, the registered pointer and drawn_; the two are not held together.
 */
#include "cli/progress_line.h"

#include <new>
#include <ostream>
#include <system_error>
#include <utility>

#include "cli/cli_commands.h"
#include "core/parallel.h"

namespace pict::cli {
namespace {

// Back to the start of the line, and the rest of it erased.
constexpr std::string_view kClearLine = "\r\x1b[K";

}  // namespace

ProgressLine::ProgressLine(CliStreams& streams, std::string label, bool shown,
                           std::chrono::milliseconds showAfter,
                           std::chrono::milliseconds updateEvery)
    : streams_(streams),
      label_(std::move(label)),
      shown_(shown),
      showFrom_(std::chrono::steady_clock::now() + showAfter),
      updateEvery_(updateEvery) {
  if (!shown_) return;
  {
    const std::lock_guard guard(streams_.lock);
    streams_.progressLine = this;
  }
  try {
    thread_ = StartThread([this](std::stop_token stop) { update(std::move(stop)); });
  } catch (const std::system_error&) {
    // The work goes on without its line.
  } catch (const std::bad_alloc&) {
  }
}

ProgressLine::~ProgressLine() {
  if (!shown_) return;
  thread_.request_stop();
  // Joined before streams_.lock is taken, because draw() takes that lock too and the join would
  // otherwise deadlock. After it nothing can redraw the line being cleared. The thread is not
  // joinable if starting it failed.
  if (thread_.joinable()) thread_.join();
  const std::lock_guard guard(streams_.lock);
  clearLocked();
  streams_.progressLine = nullptr;
}

void ProgressLine::beginStage(std::string stage) {
  token_.beginStage();
  const std::lock_guard guard(stageLock_);
  stage_ = std::move(stage);
}

void ProgressLine::update(std::stop_token stop) {
  std::unique_lock lock(wakeLock_);
  while (true) {
    // Nothing wakes it but the stop: the wait is the pause between two updates.
    wake_.wait_for(lock, stop, updateEvery_, [] { return false; });
    if (stop.stop_requested()) return;
    draw();
  }
}

void ProgressLine::draw() {
  // Work that ends before showFrom_ leaves no line at all.
  if (!shown_ || std::chrono::steady_clock::now() < showFrom_) return;
  std::string text = label_ + ":";
  {
    const std::lock_guard guard(stageLock_);
    if (!stage_.empty()) text += " " + stage_;
  }
  const int32_t done = token_.done();
  if (done != ProgressToken::kUnknown)
    text += " " + std::to_string(done * 100 / ProgressToken::kScale) + " %";
  const std::lock_guard guard(streams_.lock);
  // The return comes first, then the text over the old one, then the erase, which removes the tail
  // of a longer previous text without blanking the line in between.
  streams_.err << kClearLine.substr(0, 1) << text << kClearLine.substr(1) << std::flush;
  drawn_ = true;
}

// The caller holds streams_.lock.
void ProgressLine::clearLocked() {
  if (!drawn_) return;
  streams_.err << kClearLine << std::flush;
  drawn_ = false;
}

}  // namespace pict::cli
