#pragma once
// The terminal's line for one picture whose work takes more than a second:
// "pictorine-cli: sunset.bmp: rotate=30 37 %", rewritten in place a few times a second and
// cleared at the end. A line the tool says meanwhile (a warning) clears it first, and the next
// update draws it again below.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "core/progress.h"

namespace pict::cli {

struct CliStreams;

class ProgressLine {
 public:
  static constexpr std::chrono::milliseconds kShowAfter{1000};
  static constexpr std::chrono::milliseconds kUpdateEvery{200};

  // `label` begins the line ("pictorine-cli: sunset.bmp"). Draws nothing unless `shown` (a
  // terminal, and no --quiet). A thread that cannot start leaves the work without a line.
  ProgressLine(CliStreams& streams, std::string label, bool shown,
               std::chrono::milliseconds showAfter = kShowAfter,
               std::chrono::milliseconds updateEvery = kUpdateEvery);
  // Stops the updates and clears the line.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // The token the work runs under.
  ProgressToken& token() { return token_; }
  // What the work does now ("reading", an operation's word, "writing"); its progress restarts.
  void beginStage(std::string stage);
  // Draws the line now, if it is shown and its time has come.
  void draw();
  // With the streams' lock held: takes the line off the terminal before another line is said.
  void clearLocked();

 private:
  void update(std::stop_token stop);

  CliStreams& streams_;
  const std::string label_;
  const bool shown_;
  const std::chrono::steady_clock::time_point showFrom_;
  const std::chrono::milliseconds updateEvery_;
  ProgressToken token_;
  std::mutex stageLock_;
  std::string stage_;
  bool drawn_ = false;  // under the streams' lock
  std::mutex wakeLock_;
  std::condition_variable_any wake_;
  std::jthread thread_;
};

}  // namespace pict::cli
