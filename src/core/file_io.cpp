#include "core/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/message_text.h"
#include "core/parallel.h"

namespace pict {
namespace {

namespace fs = std::filesystem;

// Links followed before a save gives up, as the kernel's own limit for path lookup.
constexpr int kMaxLinkHops = 40;

// umask() can only be read by setting it. Reading it once while the process starts, before
// any other thread can create a file, keeps every later save from changing it.
const mode_t kUmaskAtStart = [] {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}();

std::atomic<uint64_t> saveSyncs{0};

// fsync, counted for SaveSyncCount.
int Sync(int fd) {
  saveSyncs.fetch_add(1, std::memory_order_relaxed);
  return ::fsync(fd);
}

Error IoError(int err) {
  return MakeError(ErrorCode::Io, std::strerror(err));
}

// "Is a directory", or "Not a regular file (a FIFO)" for the kinds that are neither.
Error NotARegularFile(mode_t mode) {
  if (S_ISDIR(mode)) return IoError(EISDIR);
  const char* kind = S_ISFIFO(mode)   ? "a FIFO"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "of an unknown kind";
  return MakeError(ErrorCode::Io, std::string("Not a regular file (") + kind + ")");
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// The temporary file of a save, removed unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& path() const { return path_; }
  void keep() { path_.clear(); }

 private:
  std::string path_;
};

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The file a save writes: the end of a chain of symbolic links, so that saving through a link
// replaces what it points to and the link stays. A link to a missing file gives the missing
// name, which the save then creates.
Result<std::string> FollowLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return IoError(errno);
    if (static_cast<size_t>(n) == link.size()) return IoError(ENAMETOOLONG);
    link.resize(static_cast<size_t>(n));
    path = fs::path(link).is_absolute() ? link : (FolderOf(path) / link).string();
  }
  return IoError(ELOOP);
}

// Files are opened with O_NONBLOCK so that a FIFO cannot make the open wait; once the file is
// known, reads and writes block as usual.
Status ClearNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return IoError(errno);
  return Status::Ok();
}

Status WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return IoError(errno);
    }
    done += static_cast<size_t>(n);
  }
  return Status::Ok();
}

// A replaced file keeps its owner and group where the process may give them: root keeps both,
// a user who owns the file keeps a group they belong to. Otherwise the new file is the user's.
void KeepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) == 0 || errno != EPERM) return;
  (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

// A large file is read in blocks of a huge page each, on up to this many threads: more gain
// nothing, as the memory's bandwidth is then the limit.
constexpr size_t kReadBlockBytes = size_t{2} << 20;
constexpr unsigned kReadWorkers = 4;

struct BlockRead {
  size_t bytes = 0;
  int error = 0;  // errno of a read that failed
};

// Reads `into.size()` bytes from `offset` on, or fewer where the file ends first (a file that
// shrank while it was read).
BlockRead ReadBlock(int fd, std::span<uint8_t> into, size_t offset) {
  BlockRead read;
  while (read.bytes < into.size()) {
    const ssize_t n = ::pread(fd, into.data() + read.bytes, into.size() - read.bytes,
                              static_cast<off_t>(offset + read.bytes));
    if (n < 0) {
      if (errno == EINTR) continue;
      read.error = errno;
      break;
    }
    if (n == 0) break;
    read.bytes += static_cast<size_t>(n);
  }
  return read;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL); the data
// are on disk by then, so only a real input or output error counts.
Status SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return Status::Ok();
  if (Sync(fd.get()) != 0 && errno == EIO) return IoError(EIO);
  return Status::Ok();
}

// A character device or a FIFO takes the bytes as a stream: /dev/null swallows them, a pipe
// hands them to its reader. Renaming a file over it would replace the device node itself.
Status WriteIntoStream(const std::string& target, std::span<const uint8_t> bytes) {
  // O_NONBLOCK: a FIFO that nobody reads fails at once (ENXIO) instead of waiting for a reader.
  FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENXIO) return MakeError(ErrorCode::Io, "No process is reading from the FIFO");
    return IoError(errno);
  }
  PICT_TRY(ClearNonBlocking(fd.get()));
  PICT_TRY(WriteAll(fd.get(), bytes));
  if (::close(fd.release()) != 0) return IoError(errno);
  return Status::Ok();
}

// The temporary file could not be made. A folder the user may not write is named as the cause,
// even when the file itself is writable: writing into the file in place would give up the
// promise that a failed save leaves the old file whole.
Error CannotCreateBeside(const std::string& target, int err, bool targetExists) {
  // Named as what it is: a folder that is not there, not a file that cannot be made.
  if (err == ENOENT) {
    return MakeError(ErrorCode::Io,
                     "The folder " + QuotedName(FolderOf(target).string()) + " does not exist");
  }
  if (err != EACCES && err != EPERM) return IoError(err);
  std::string text = std::string("The folder is not writable (") + std::strerror(err) + ")";
  if (targetExists && ::access(target.c_str(), W_OK) == 0) {
    text += "; a save writes a new file beside the old one and never writes into it in place";
  }
  return MakeError(ErrorCode::Io, text);
}

// Writes a new file beside `target` and renames it over it, so that a reader sees either the
// old file or the whole new one. `old` is the file replaced, if there is one.
Status ReplaceFile(const std::string& target, std::span<const uint8_t> bytes,
                   const struct stat* old, SyncPolicy sync) {
  const bool flush = sync == SyncPolicy::Always || old != nullptr;
  const fs::path folder = FolderOf(target);
  // A short fixed name, so that any name the file system accepts for the target can be saved.
  std::string pattern = (folder / ".pictorine-XXXXXX").string();
  FileDescriptor fd(::mkstemp(pattern.data()));
  if (fd.get() < 0) return CannotCreateBeside(target, errno, old != nullptr);
  TemporaryFile temporary(pattern);

  PICT_TRY(WriteAll(fd.get(), bytes));
  // mkstemp creates the file readable by its owner only; a saved picture gets the rights of
  // the file it replaces, or the usual rights of a new file.
  mode_t mode = 0666 & ~kUmaskAtStart;
  if (old != nullptr) {
    KeepOwner(fd.get(), *old);
    mode = old->st_mode & 07777;  // after the owner: fchown clears set-user-id bits
  }
  if (::fchmod(fd.get(), mode) != 0) return IoError(errno);
  if (flush && Sync(fd.get()) != 0) return IoError(errno);
  if (::close(fd.release()) != 0) return IoError(errno);
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) return IoError(errno);
  temporary.keep();
  return flush ? SyncFolder(folder) : Status::Ok();
}

}  // namespace

Result<ByteBuffer> ReadWholeFile(const std::string& path, uint64_t maxBytes) {
  // Without O_NONBLOCK, opening a FIFO waits until some other process opens it for writing.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return IoError(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return IoError(errno);
  if (!S_ISREG(st.st_mode)) return NotARegularFile(st.st_mode);
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    return MakeError(ErrorCode::TooLarge, "The file is too large to open");
  }
  PICT_TRY(ClearNonBlocking(fd.get()));
  ByteBuffer data(static_cast<size_t>(st.st_size));
  // Each block is read into fresh pages by its own thread: inside a read the kernel clears
  // each new page and copies the file into it, and on one thread that costs more than decoding.
  const size_t blocks = (data.size() + kReadBlockBytes - 1) / kReadBlockBytes;
  std::vector<BlockRead> reads(blocks);
  ForEachBlock(blocks, WorkerCount(kReadWorkers, blocks), [&](size_t block) {
    const size_t first = block * kReadBlockBytes;
    const size_t last = std::min(data.size(), first + kReadBlockBytes);
    reads[block] = ReadBlock(fd.get(), std::span(data).subspan(first, last - first), first);
  });
  // The blocks in order, as one read() after another would have met them: an error before the
  // file's end fails, and a block cut short marks where the file ended when it was read.
  size_t done = 0;
  for (size_t block = 0; block < blocks; ++block) {
    if (reads[block].error != 0) return IoError(reads[block].error);
    done += reads[block].bytes;
    if (done < std::min(data.size(), (block + 1) * kReadBlockBytes)) break;
  }
  data.resize(done);
  return data;
}

Result<ByteBuffer> ReadWholeStream(int fd, uint64_t maxBytes) {
  ByteBuffer data;
  constexpr size_t kChunk = size_t{1} << 16;
  for (;;) {
    // One byte past the limit tells a stream that is too long from one that is just long enough.
    const size_t room = static_cast<size_t>(std::min<uint64_t>(kChunk, maxBytes + 1 - data.size()));
    const size_t done = data.size();
    data.resize(done + room);
    const ssize_t n = ::read(fd, data.data() + done, room);
    if (n < 0) {
      data.resize(done);
      if (errno == EINTR) continue;
      return IoError(errno);
    }
    data.resize(done + static_cast<size_t>(n));
    if (n == 0) return data;
    if (data.size() > maxBytes)
      return MakeError(ErrorCode::TooLarge, "The file is too large to open");
  }
}

Status WriteToDescriptor(int fd, std::span<const uint8_t> bytes) {
  return WriteAll(fd, bytes);
}

Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                           SyncPolicy sync) {
  const Result<std::string> target = FollowLinks(path);
  PICT_TRY(target);
  struct stat old {};
  if (::lstat(target->c_str(), &old) != 0) {
    if (errno != ENOENT) return IoError(errno);
    return ReplaceFile(target.value(), bytes, nullptr, sync);
  }
  if (S_ISCHR(old.st_mode) || S_ISFIFO(old.st_mode)) return WriteIntoStream(target.value(), bytes);
  if (!S_ISREG(old.st_mode)) return NotARegularFile(old.st_mode);
  return ReplaceFile(target.value(), bytes, &old, sync);
}

uint64_t SaveSyncCount() {
  return saveSyncs.load(std::memory_order_relaxed);
}

void IgnoreSignalsOfFailedWrites() {
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace pict
