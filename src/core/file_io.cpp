#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace pict {
namespace {

Error IoError(const std::string& what, const std::string& path, int err) {
  return MakeError(ErrorCode::Io, what + " \"" + path + "\": " + std::strerror(err));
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

}  // namespace

Result<ByteBuffer> ReadWholeFile(const std::string& path, uint64_t maxBytes) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return IoError("Cannot open", path, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return IoError("Cannot read", path, errno);
  if (!S_ISREG(st.st_mode)) return MakeError(ErrorCode::Io, "\"" + path + "\" is not a file.");
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    return MakeError(ErrorCode::TooLarge, "The file \"" + path + "\" is too large to open.");
  }
  ByteBuffer data(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::read(fd.get(), data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return IoError("Cannot read", path, errno);
    }
    if (n == 0) break;  // the file shrank while we read it
    done += static_cast<size_t>(n);
  }
  data.resize(done);
  return data;
}

Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  namespace fs = std::filesystem;
  fs::path target(path);
  fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // Appended piece by piece: GCC 12 warns (-Wrestrict) about "." + name + "..." in Release.
  std::string leaf = ".";
  leaf += target.filename().string();
  leaf += ".XXXXXX";
  std::string pattern = (folder / leaf).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');

  FileDescriptor fd(::mkstemp(name.data()));
  if (fd.get() < 0) return IoError("Cannot create a file beside", path, errno);
  std::string tempPath(name.data());
  auto fail = [&](const std::string& what) {
    Error e = IoError(what, path, errno);
    ::unlink(tempPath.c_str());
    return e;
  };

  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("Cannot write");
    }
    done += static_cast<size_t>(n);
  }
  // mkstemp creates the file readable by its owner only; a saved picture gets the usual rights.
  mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat existing {};
  mode_t mode = (::stat(path.c_str(), &existing) == 0) ? (existing.st_mode & 07777)
                                                       : (0666 & ~mask);
  if (::fchmod(fd.get(), mode) != 0) return fail("Cannot write");
  if (::fsync(fd.get()) != 0) return fail("Cannot write");
  if (::close(fd.release()) != 0) return fail("Cannot write");
  if (::rename(tempPath.c_str(), path.c_str()) != 0) return fail("Cannot replace");
  return Status::Ok();
}

}  // namespace pict
