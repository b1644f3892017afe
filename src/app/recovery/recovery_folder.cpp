#include "app/recovery/recovery_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/file_io.h"

namespace pict {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCopySuffix = ".copy";
constexpr std::string_view kLockSuffix = ".lock";

Error IoError(int err) {
  return MakeError(ErrorCode::Io, std::strerror(err));
}

// "<pid>-<16 hex digits>": the pid tells a person whose copy it is, the random part keeps a
// reused pid from meeting an old copy.
std::string FreshId() {
  uint64_t bits =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    bits ^= (uint64_t{device()} << 32) ^ device();
  } catch (const std::exception&) {
    // No entropy source: the clock alone still differs between two starts.
  }
  char id[48];
  std::snprintf(id, sizeof id, "%ld-%016llx", static_cast<long>(::getpid()),
                static_cast<unsigned long long>(bits));
  return id;
}

// Creates `folder` and every missing folder above it, readable by the user alone: the copies
// hold pictures the user has not chosen to save anywhere.
Status MakePrivateFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string prefix = folder.substr(0, slash);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return IoError(errno);
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return IoError(errno);
  if (!S_ISDIR(st.st_mode)) return IoError(ENOTDIR);
  return Status::Ok();
}

// The lock of `path`, or nothing when another process holds it (or the file cannot be opened).
HeldLock TryLock(const std::string& path, bool create) {
  const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | (create ? O_CREAT : 0);
  const int fd = ::open(path.c_str(), flags, 0600);
  if (fd < 0) return {};
  HeldLock lock(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return {};
  return lock;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

HeldLock& HeldLock::operator=(HeldLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

HeldLock::~HeldLock() {
  if (fd_ >= 0) ::close(fd_);
}

Result<ByteBuffer> OrphanCopy::read() const {
  return ReadWholeFile(copyPath);
}

void OrphanCopy::remove() {
  ::unlink(copyPath.c_str());
  ::unlink(lockPath.c_str());  // before the lock goes, so that no one takes a lock file that dies
  lock = HeldLock();
}

std::string RecoveryFolder::DefaultPath() {
  std::string base;
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
    base = state;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    base = std::string(home) + "/.local/state";
  } else {
    return {};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/pictorine/recovery";
}

RecoveryFolder::RecoveryFolder(std::string folder)
    : folder_(std::move(folder)),
      id_(FreshId()),
      copyPath_(folder_ + "/" + id_ + std::string(kCopySuffix)),
      lockPath_(folder_ + "/" + id_ + std::string(kLockSuffix)) {}

RecoveryFolder::~RecoveryFolder() {
  if (lock_.held() && !Exists(copyPath_)) ::unlink(lockPath_.c_str());
}

Status RecoveryFolder::holdOwnLock() {
  if (lock_.held()) return Status::Ok();
  if (folder_.empty() || folder_[0] != '/') return IoError(ENOENT);
  PICT_TRY(MakePrivateFolders(folder_));
  lock_ = TryLock(lockPath_, true);
  return lock_.held() ? Status::Ok() : IoError(errno);
}

Status RecoveryFolder::write(std::span<const uint8_t> bytes) {
  PICT_TRY(holdOwnLock());
  return WriteFileAtomically(copyPath_, bytes, SyncPolicy::Always);
}

void RecoveryFolder::removeCopy() {
  ::unlink(copyPath_.c_str());
}

std::optional<OrphanCopy> RecoveryFolder::claimNewestOrphan() {
  if (folder_.empty()) return std::nullopt;
  struct Candidate {
    fs::file_time_type written;
    std::string stem;
  };
  std::vector<Candidate> copies;
  std::set<std::string> locks;
  std::error_code error;
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const bool isCopy = name.ends_with(kCopySuffix);
    if (!isCopy && !name.ends_with(kLockSuffix)) continue;
    const std::string stem =
        name.substr(0, name.size() - (isCopy ? kCopySuffix : kLockSuffix).size());
    if (stem == id_ || stem.empty()) continue;
    if (!isCopy) {
      locks.insert(stem);
      continue;
    }
    std::error_code timeError;
    const fs::file_time_type written = fs::last_write_time(it->path(), timeError);
    if (!timeError) copies.push_back({written, stem});
  }
  // A lock file without a copy: a window that ended before it wrote one, or between removing
  // its copy and its lock.
  for (const std::string& stem : locks) {
    const bool hasCopy = std::any_of(copies.begin(), copies.end(),
                                     [&](const Candidate& c) { return c.stem == stem; });
    if (hasCopy) continue;
    const std::string lockPath = folder_ + "/" + stem + std::string(kLockSuffix);
    if (HeldLock stale = TryLock(lockPath, false); stale.held()) ::unlink(lockPath.c_str());
  }
  std::sort(copies.begin(), copies.end(),
            [](const Candidate& a, const Candidate& b) { return a.written > b.written; });
  for (const Candidate& c : copies) {
    OrphanCopy orphan{folder_ + "/" + c.stem + std::string(kCopySuffix),
                      folder_ + "/" + c.stem + std::string(kLockSuffix),
                      {}};
    // Created when missing: a copy whose lock file is gone is claimed by whoever locks it first.
    orphan.lock = TryLock(orphan.lockPath, true);
    if (orphan.lock.held()) return orphan;
  }
  return std::nullopt;
}

Status RecoveryFolder::adopt(OrphanCopy&& orphan) {
  PICT_TRY(holdOwnLock());
  if (::rename(orphan.copyPath.c_str(), copyPath_.c_str()) != 0) return IoError(errno);
  orphan.remove();
  return Status::Ok();
}

}  // namespace pict
