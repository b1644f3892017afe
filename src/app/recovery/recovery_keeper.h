#pragma once
// Keeps a recovery copy of the window's picture while it has unsaved changes, and offers at
// start the copy of a window that ended without saving (a crash, a kill, a power cut).
//
// The front end calls tick() on the interface thread about once a second. A tick sees whether
// the picture changed since the copy on disk: if it did, and the last copy was begun at least
// kMinInterval ago, it encodes the committed pixels into the copy's bytes (one copy of the
// picture, about 10 ms for 12 megapixels) and hands them to the writer thread, which writes and
// flushes them. An edit therefore reaches the disk within kMinInterval plus a tick and the
// write. No copy is taken while a tool holds the canvas: the drag's result is not committed yet.
// Once the picture is saved or its changes are discarded, the next tick removes the copy.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "app/recovery/recovery_folder.h"
#include "app/recovery/recovery_writer.h"
#include "formats/recovery/recovery_copy.h"
#include "platform/platform.h"

namespace pict {

class MainFrame;

class RecoveryKeeper {
 public:
  using Clock = std::chrono::steady_clock;
  // The least time between two copies of a picture that keeps changing.
  static constexpr std::chrono::seconds kMinInterval{10};

  // `folder` (RecoveryFolder::DefaultPath() for the window) is created at the first copy.
  RecoveryKeeper(MainFrame& frame, Platform& platform, std::string folder);
  // After a close that the user confirmed (the picture saved, or its changes given up), the copy
  // goes; any other end leaves it for the next start.
  ~RecoveryKeeper();
  RecoveryKeeper(const RecoveryKeeper&) = delete;
  RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

  void tick(Clock::time_point now);
  // Asks once about the newest copy of a window no longer running: Yes shows it as a changed,
  // unsaved picture under its file name and save format, No deletes it. Older copies wait for
  // the next start. A copy that cannot be read is deleted without a question.
  void offerRestore();

  const RecoveryFolder& folder() const { return folder_; }
  // Returns once the writer has carried out every request (for tests).
  void waitForWriter() { writer_.waitUntilIdle(); }

 private:
  RecoveryFacts currentFacts() const;

  MainFrame& frame_;
  Platform& platform_;
  RecoveryFolder folder_;
  RecoveryWriter writer_;
  // The history state and facts of the copy on disk or being written; none when there is no copy.
  std::optional<uint64_t> copiedState_;
  RecoveryFacts copiedFacts_;
  std::optional<Clock::time_point> lastCopy_;
  bool offering_ = false;
};

// The question offerRestore asks: the file's name without its folder, or "Untitled".
std::string RestoreQuestion(const std::string& fileName);

}  // namespace pict
