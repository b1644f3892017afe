#pragma once
// Whole-file reading and atomic writing. A save never leaves a half-written target: it writes a
// new file in the target's folder, checks every write, flushes it to disk as its SyncPolicy
// asks and renames it over the target, or over the file a symbolic link points to. The new file
// has no name until it is whole, where the file system allows, so that a save killed on the way
// leaves nothing behind.
// Errors carry only the reason ("No such file or directory"); the caller names the file.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/large_buffer.h"
#include "core/result.h"

namespace pict {

// Files larger than this are refused before reading. A 32-bit BMP of the largest picture is
// 1 GiB and a few bytes; the rest leaves room for a PNG that compressed badly, or a JPEG of
// the largest picture at full quality.
constexpr uint64_t kMaxReadFileBytes = uint64_t{1536} << 20;

// The bytes go into a whole-picture buffer: the file's pages are written once, by the read.
Result<ByteBuffer> ReadWholeFile(const std::string& path, uint64_t maxBytes = kMaxReadFileBytes);

// The first bytes of a regular file and the size of the whole, for a reader whose headers
// tell all it needs.
struct FileHead {
  ByteBuffer bytes;
  uint64_t fileSize = 0;
};

// Reads at most `headBytes` bytes from the start of a regular file; refuses what
// ReadWholeFile refuses, with its messages.
Result<FileHead> ReadFileHead(const std::string& path, size_t headBytes,
                              uint64_t maxBytes = kMaxReadFileBytes);
// A file's bytes for one decode, as MapWholeFile gives them.
class FileContents {
 public:
  explicit FileContents(ByteBuffer bytes) : buffer_(std::move(bytes)) {}
  FileContents(const void* mapping, size_t bytes) : mapping_(mapping), mapped_(bytes) {}
  FileContents(FileContents&& other) noexcept;
  FileContents& operator=(FileContents&& other) noexcept;
  ~FileContents();

  std::span<const uint8_t> bytes() const;

 private:
  void unmap() noexcept;

  const void* mapping_ = nullptr;
  size_t mapped_ = 0;
  ByteBuffer buffer_;
};

// The file mapped into memory, read-only: its pages are the system's cache of the file, so none
// is cleared or copied to be read, and a decoder reads them in place. The bytes are those of the
// file's size when it was opened. Files the system cannot map (an empty one, a kernel file) are
// read as ReadWholeFile reads them, with the same limit and messages. Like every program that
// maps its input, a read of a page past the end of a file that another program cuts short while
// it is decoded ends the process (SIGBUS); the batch tool's input is the user's own.
Result<FileContents> MapWholeFile(const std::string& path, uint64_t maxBytes = kMaxReadFileBytes);

// A test of a stream's first `bytes` bytes (all of them, if it is shorter): an error ends the
// read at once, so that a stream that can never be opened is not read to the size limit first.
struct StreamStartCheck {
  size_t bytes = 0;
  std::function<Status(std::span<const uint8_t> start)> check;
};

// Reads an open stream (a pipe, a terminal, a file given as standard input) to its end, with
// the same limit and message as ReadWholeFile. The descriptor stays open.
Result<ByteBuffer> ReadWholeStream(int fd, uint64_t maxBytes = kMaxReadFileBytes,
                                   const StreamStartCheck& start = {});

// Writes all of `bytes` to an open descriptor (standard output); the descriptor stays open.
Status WriteToDescriptor(int fd, std::span<const uint8_t> bytes);

// When a save waits for its bytes to reach the disk. The rename makes every save whole for other
// programs either way; the flushes (of the file before the rename, of its folder after) decide
// what a crash of the whole system may lose, and cost as much as writing the file.
enum class SyncPolicy {
  // Every save is flushed. The window's choice: until it is saved, the user's work exists only
  // in memory.
  Always,
  // Only a save that replaces an existing file (through a link too) is flushed, since a crash
  // could otherwise lose the old contents with the new. A new file is renamed into place
  // unflushed: a crash loses nothing that was on disk before. The batch tool's choice, whose
  // input is still on disk.
  WhenReplacing,
  // No save is flushed: a crash of the whole system may lose a replaced file's old contents
  // with the new, though no program ever sees a half-written file. The batch tool's
  // --no-sync, for pictures that can be made again.
  Never,
};

// Saves `bytes` under `path`. A link is followed to the file it names; a character device or a
// FIFO is written into as a stream; any other kind of file that is not a regular one is
// refused and left alone.
Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                           SyncPolicy sync = SyncPolicy::Always);

// Where a save's bytes go, in order, a piece at a time.
class ByteSink {
 public:
  virtual Status write(std::span<const uint8_t> bytes) const = 0;

 protected:
  ~ByteSink() = default;
};

// Saves what `produce` writes into its sink, as WriteFileAtomically saves bytes, so that a
// writer can hand its file over in pieces from one buffer instead of building it whole. A
// failure of `produce` fails the save and leaves the target as it was. `produce` may be called
// a second time, from the start, when the first kind of temporary file cannot be linked.
Status WriteFileAtomically(const std::string& path,
                           const std::function<Status(const ByteSink&)>& produce,
                           SyncPolicy sync = SyncPolicy::Always);

// Whether the two names are one existing regular file, after links are followed: the same
// device and inode, whatever the names.
bool SameRegularFile(const std::string& a, const std::string& b);

// Test hook: how many flushes (fsync calls) saves have made in this process.
uint64_t SaveSyncCount();

// Each program calls this once at start-up. By default, a write past the file-size limit
// (SIGXFSZ) or into a pipe nobody reads (SIGPIPE) kills the process, which leaves a save's
// temporary file behind; ignored, the write fails with EFBIG or EPIPE and the save cleans up
// and reports it.
void IgnoreSignalsOfFailedWrites();

}  // namespace pict
