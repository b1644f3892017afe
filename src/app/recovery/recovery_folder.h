#pragma once
// The folder of recovery copies, one copy per running window, and how a window tells the copy
// of a window that is still running from the copy of one that ended without removing it.
//
// A window's files are named by its id, "<pid>-<random>": "<id>.lock", which it holds locked
// (flock) from its first copy until it ends, and "<id>.copy", the copy, replaced atomically by
// every write. The lock cannot sit on the copy itself, whose every write is a new file. The
// kernel lets go of a lock when its process ends, however it ends, so a copy whose lock file
// anyone can take belongs to no running window; taking that lock also keeps two windows started
// at once from restoring the same copy.

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "core/large_buffer.h"
#include "core/result.h"

namespace pict {

// Keeps a lock file open and locked; closing it lets the lock go.
class HeldLock {
 public:
  HeldLock() = default;
  explicit HeldLock(int fd) : fd_(fd) {}
  HeldLock(HeldLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  HeldLock& operator=(HeldLock&& other) noexcept;
  ~HeldLock();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The copy of a window that is no longer running, locked while this window decides about it.
struct OrphanCopy {
  std::string copyPath;
  std::string lockPath;
  HeldLock lock;

  Result<ByteBuffer> read() const;
  // Deletes the copy and its lock file.
  void remove();
};

class RecoveryFolder {
 public:
  // $XDG_STATE_HOME/pictorine/recovery, or ~/.local/state/pictorine/recovery when that is unset
  // or not absolute; empty when there is no home either, and then no copy is kept.
  static std::string DefaultPath();

  // A window's place in `folder`, under a fresh id; nothing is created before the first write.
  explicit RecoveryFolder(std::string folder);
  // Lets go of the lock; the lock file goes too unless a copy is left for a later start.
  ~RecoveryFolder();
  RecoveryFolder(const RecoveryFolder&) = delete;
  RecoveryFolder& operator=(const RecoveryFolder&) = delete;

  const std::string& copyPath() const { return copyPath_; }

  // Replaces this window's copy by `bytes`, creating the folder (private to the user) and the
  // lock first.
  Status write(std::span<const uint8_t> bytes);
  // Deletes this window's copy, if there is one.
  void removeCopy();
  // The newest copy of a window no longer running, claimed; lock files left by windows that
  // ended before their first copy are deleted on the way.
  std::optional<OrphanCopy> claimNewestOrphan();
  // Makes an orphan's copy this window's own, without a moment with no copy on disk.
  Status adopt(OrphanCopy&& orphan);

 private:
  Status holdOwnLock();

  std::string folder_;
  std::string id_;
  std::string copyPath_;
  std::string lockPath_;
  HeldLock lock_;
};

}  // namespace pict
