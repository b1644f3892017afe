#include "core/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>
#include <span>
#include <vector>

#include "core/message_text.h"
#include "core/parallel.h"
#include "core/translation.h"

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
  const char* text =
      S_ISFIFO(mode)   ? PICT_TR_NOOP("Message", "Not a regular file (a FIFO)")
      : S_ISCHR(mode)  ? PICT_TR_NOOP("Message", "Not a regular file (a character device)")
      : S_ISBLK(mode)  ? PICT_TR_NOOP("Message", "Not a regular file (a block device)")
      : S_ISSOCK(mode) ? PICT_TR_NOOP("Message", "Not a regular file (a socket)")
                       : PICT_TR_NOOP("Message", "Not a regular file (of an unknown kind)");
  return MakeError(ErrorCode::Io, Tr("Message", text));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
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

// The new file of a save until it is renamed over the target. It starts unnamed where the file
// system allows (O_TMPFILE), so that a save killed before its rename leaves nothing behind; it
// gets a name beside the target only once its bytes are written. A named file is removed unless
// it was renamed into place.
class NewFile {
 public:
  NewFile(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  ~NewFile() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  int fd() const { return fd_.get(); }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Status close() {
    if (::close(fd_.release()) != 0) return IoError(errno);
    return Status::Ok();
  }
  // Renamed into place: nothing is left to remove.
  void keep() { name_.clear(); }

 private:
  FileDescriptor fd_;
  std::string name_;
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

// The descriptor of a save's new file, or of the stream it writes into.
class DescriptorSink final : public ByteSink {
 public:
  explicit DescriptorSink(int fd) : fd_(fd) {}
  Status write(std::span<const uint8_t> bytes) const override { return WriteAll(fd_, bytes); }

 private:
  int fd_;
};

using Producer = std::function<Status(const ByteSink&)>;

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

// A stream is read into blocks of at most this many bytes, beginning with the smaller one.
constexpr size_t kStreamBlockBytes = size_t{8} << 20;
constexpr size_t kFirstStreamBlockBytes = size_t{64} << 10;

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
Status WriteIntoStream(const std::string& target, const Producer& produce) {
  // O_NONBLOCK: a FIFO that nobody reads fails at once (ENXIO) instead of waiting for a reader.
  FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENXIO)
      return MakeError(ErrorCode::Io, Tr("Message", "No process is reading from the FIFO"));
    return IoError(errno);
  }
  PICT_TRY(ClearNonBlocking(fd.get()));
  PICT_TRY(produce(DescriptorSink(fd.get())));
  if (::close(fd.release()) != 0) return IoError(errno);
  return Status::Ok();
}

// The temporary file could not be made. A folder the user may not write is named as the cause,
// even when the file itself is writable: writing into the file in place would give up the
// promise that a failed save leaves the old file whole.
Error CannotCreateBeside(const std::string& target, int err, bool targetExists) {
  // Named as what it is: a folder that is not there, not a file that cannot be made.
  if (err == ENOENT) {
    return MakeError(ErrorCode::Io, Substitute(Tr("Message", "The folder %1 does not exist"),
                                               {QuotedName(FolderOf(target).string())}));
  }
  if (err != EACCES && err != EPERM) return IoError(err);
  const bool fileWritable = targetExists && ::access(target.c_str(), W_OK) == 0;
  return MakeError(ErrorCode::Io,
                   Substitute(fileWritable ? Tr("Message",
                                                "The folder is not writable (%1); a save writes a "
                                                "new file beside the old one and never writes "
                                                "into it in place")
                                           : Tr("Message", "The folder is not writable (%1)"),
                              {std::strerror(err)}));
}

// Names beside the target tried before a save gives up: another process would have to make
// each of them in turn between our choosing one and linking to it.
constexpr int kNameAttempts = 100;

// A short fixed name, so that any name the file system accepts for the target can be saved,
// and one that marks the file as ours should a crash of the system leave it.
std::string NameBeside(const fs::path& folder, std::random_device& random) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".pictorine-XXXXXX";
  for (char& c : std::span(name).last(6)) c = kLetters[random() % (sizeof kLetters - 1)];
  return (folder / name).string();
}

// An unnamed file in `folder`, or -1 with errno set. Created readable by its owner only, as
// mkstemp does, until its rights are set.
int OpenUnnamedFile(const fs::path& folder) {
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

// Gives the unnamed file a name beside the target, for the rename. Through /proc, as a
// process without CAP_DAC_READ_SEARCH can; without /proc, through the descriptor itself.
// Returns false, with errno set, where neither way is open.
bool LinkIntoFolder(NewFile& file, const fs::path& folder) {
  const std::string self = "/proc/self/fd/" + std::to_string(file.fd());
  std::random_device random;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = NameBeside(folder, random);
    int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
    if (linked != 0 && errno == ENOENT)
      linked = ::linkat(file.fd(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
    if (linked == 0) {
      file.setName(std::move(name));
      return true;
    }
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

// Writes a new file beside `target` and renames it over it, so that a reader sees either the
// old file or the whole new one. `old` is the file replaced, if there is one. The new file is
// unnamed until it is whole where the file system allows; `unnamed` false makes it a named
// temporary file from the start.
Status ReplaceFile(const std::string& target, const Producer& produce, const struct stat* old,
                   SyncPolicy sync, bool unnamed = true) {
  const bool flush = sync == SyncPolicy::Always || (sync == SyncPolicy::WhenReplacing && old);
  const fs::path folder = FolderOf(target);
  int fd = unnamed ? OpenUnnamedFile(folder) : -1;
  // A file system without unnamed files refuses them in one of several ways (EOPNOTSUPP,
  // EISDIR from a kernel that predates them, EINVAL); a folder that cannot take any new file
  // fails again below, and that failure is the one reported.
  unnamed = fd >= 0;
  std::string name;
  if (!unnamed) {
    name = (folder / ".pictorine-XXXXXX").string();
    fd = ::mkstemp(name.data());
    if (fd < 0) return CannotCreateBeside(target, errno, old != nullptr);
  }
  NewFile file(fd, name);

  PICT_TRY(produce(DescriptorSink(file.fd())));
  // The new file is readable by its owner only; a saved picture gets the rights of the file it
  // replaces, or the usual rights of a new file.
  mode_t mode = 0666 & ~kUmaskAtStart;
  if (old != nullptr) {
    KeepOwner(file.fd(), *old);
    mode = old->st_mode & 07777;  // after the owner: fchown clears set-user-id bits
  }
  if (::fchmod(file.fd(), mode) != 0) return IoError(errno);
  if (flush && Sync(file.fd()) != 0) return IoError(errno);
  if (unnamed && !LinkIntoFolder(file, folder)) {
    const int err = errno;
    // Linking an unnamed file needs /proc or a capability; without both, the save starts
    // again with a named file.
    if (err == ENOENT || err == EPERM) return ReplaceFile(target, produce, old, sync, false);
    return IoError(err);
  }
  PICT_TRY(file.close());
  if (::rename(file.name().c_str(), target.c_str()) != 0) return IoError(errno);
  file.keep();
  return flush ? SyncFolder(folder) : Status::Ok();
}

// A regular file opened to be read, with its size at the opening. Every whole-file reader opens
// through it, so that each refuses the same files with the same messages.
struct FileToRead {
  FileDescriptor fd;
  uint64_t size = 0;
};

Result<FileToRead> OpenFileToRead(const std::string& path, uint64_t maxBytes) {
  // Without O_NONBLOCK, opening a FIFO waits until some other process opens it for writing.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return IoError(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return IoError(errno);
  if (!S_ISREG(st.st_mode)) return NotARegularFile(st.st_mode);
  const auto size = static_cast<uint64_t>(st.st_size);
  if (size > maxBytes) {
    return MakeError(ErrorCode::TooLarge, Tr("Message", "The file is too large to open"));
  }
  return FileToRead{std::move(fd), size};
}

// The bytes of a file OpenFileToRead opened, up to the size it had then.
Result<ByteBuffer> ReadOpenedFile(const FileToRead& file) {
  const FileDescriptor& fd = file.fd;
  PICT_TRY(ClearNonBlocking(fd.get()));
  ByteBuffer data(static_cast<size_t>(file.size));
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

}  // namespace

Result<ByteBuffer> ReadWholeFile(const std::string& path, uint64_t maxBytes) {
  auto file = OpenFileToRead(path, maxBytes);
  PICT_TRY(file);
  return ReadOpenedFile(file.value());
}

Result<FileHead> ReadFileHead(const std::string& path, size_t headBytes, uint64_t maxBytes) {
  auto file = OpenFileToRead(path, maxBytes);
  PICT_TRY(file);
  FileHead head;
  head.fileSize = file->size;
  head.bytes.resize(static_cast<size_t>(std::min<uint64_t>(file->size, headBytes)));
  const BlockRead read = ReadBlock(file->fd.get(), head.bytes, 0);
  if (read.error != 0) return IoError(read.error);
  head.bytes.resize(read.bytes);
  return head;
}

FileContents::FileContents(FileContents&& other) noexcept
    : mapping_(std::exchange(other.mapping_, nullptr)),
      mapped_(std::exchange(other.mapped_, 0)),
      buffer_(std::move(other.buffer_)) {}

FileContents& FileContents::operator=(FileContents&& other) noexcept {
  if (this != &other) {
    unmap();
    mapping_ = std::exchange(other.mapping_, nullptr);
    mapped_ = std::exchange(other.mapped_, 0);
    buffer_ = std::move(other.buffer_);
  }
  return *this;
}

FileContents::~FileContents() {
  unmap();
}

void FileContents::unmap() noexcept {
  if (mapping_ != nullptr) ::munmap(const_cast<void*>(mapping_), mapped_);
  mapping_ = nullptr;
  mapped_ = 0;
}

std::span<const uint8_t> FileContents::bytes() const {
  if (mapping_ != nullptr) return {static_cast<const uint8_t*>(mapping_), mapped_};
  return buffer_;
}

Result<FileContents> MapWholeFile(const std::string& path, uint64_t maxBytes) {
  auto file = OpenFileToRead(path, maxBytes);
  PICT_TRY(file);
  const auto size = static_cast<size_t>(file->size);
  // The pages are mapped at once, in one call, rather than one fault at a time in the decode.
  void* mapping =
      size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file->fd.get(), 0)
               : MAP_FAILED;
  if (mapping != MAP_FAILED) return FileContents(mapping, size);
  // Read through the descriptor already open, so that the bytes are those of the file checked.
  auto read = ReadOpenedFile(file.value());
  PICT_TRY(read);
  return FileContents(std::move(read.value()));
}

Result<ByteBuffer> ReadWholeStream(int fd, uint64_t maxBytes, const StreamStartCheck& start) {
  // The stream's length is known only at its end. It is read into blocks that never move, then
  // gathered into one buffer, each block freed once copied: at most the stream and one block
  // are held at once, where a buffer that doubles holds the stream twice each time it moves.
  std::vector<ByteBuffer> blocks;
  uint64_t total = 0;
  bool checked = start.bytes == 0;
  for (;;) {
    // Small blocks first, for the small pictures that most pipes carry.
    if (blocks.empty() || blocks.back().size() == blocks.back().capacity()) {
      const size_t size = blocks.empty()
                              ? kFirstStreamBlockBytes
                              : std::min(blocks.back().capacity() * 2, kStreamBlockBytes);
      blocks.emplace_back().reserve(size);
    }
    ByteBuffer& block = blocks.back();
    // One byte past the limit tells a stream that is too long from one that is just long enough.
    const size_t room = static_cast<size_t>(
        std::min<uint64_t>(block.capacity() - block.size(), maxBytes + 1 - total));
    const size_t done = block.size();
    block.resize(done + room);
    const ssize_t n = ::read(fd, block.data() + done, room);
    block.resize(done + static_cast<size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return IoError(errno);
    }
    total += static_cast<uint64_t>(n);
    if (!checked && (n == 0 || total >= start.bytes)) {
      // The first block holds the start: it is never smaller than a signature.
      const ByteBuffer& first = blocks.front();
      PICT_TRY(start.check(std::span(first).first(std::min(first.size(), start.bytes))));
      checked = true;
    }
    if (n == 0) break;
    if (total > maxBytes)
      return MakeError(ErrorCode::TooLarge, Tr("Message", "The file is too large to open"));
  }
  if (blocks.size() == 1) return std::move(blocks.front());
  ByteBuffer data(static_cast<size_t>(total));
  size_t at = 0;
  for (ByteBuffer& block : blocks) {
    std::copy(block.begin(), block.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
    at += block.size();
    ByteBuffer().swap(block);
  }
  return data;
}

Status WriteToDescriptor(int fd, std::span<const uint8_t> bytes) {
  return WriteAll(fd, bytes);
}

Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                           SyncPolicy sync) {
  return WriteFileAtomically(
      path, [bytes](const ByteSink& sink) { return sink.write(bytes); }, sync);
}

Status WriteFileAtomically(const std::string& path, const Producer& produce, SyncPolicy sync) {
  const Result<std::string> target = FollowLinks(path);
  PICT_TRY(target);
  struct stat old {};
  if (::lstat(target->c_str(), &old) != 0) {
    if (errno != ENOENT) return IoError(errno);
    return ReplaceFile(target.value(), produce, nullptr, sync);
  }
  if (S_ISCHR(old.st_mode) || S_ISFIFO(old.st_mode))
    return WriteIntoStream(target.value(), produce);
  if (!S_ISREG(old.st_mode)) return NotARegularFile(old.st_mode);
  return ReplaceFile(target.value(), produce, &old, sync);
}

bool SameRegularFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         S_ISREG(first.st_mode) && S_ISREG(second.st_mode) && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

uint64_t SaveSyncCount() {
  return saveSyncs.load(std::memory_order_relaxed);
}

void IgnoreSignalsOfFailedWrites() {
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace pict
