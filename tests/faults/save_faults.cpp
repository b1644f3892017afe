// LD_PRELOAD shim: faults inside a save. PICTORINE_SAVE_FAULT names one:
//   kill-in-write  the first write of a large block to a regular file writes half of it, and
//                  then the process is killed (SIGKILL), as by the kernel's out-of-memory killer
//                  or a user's kill -9 in the middle of a save;
//   no-tmpfile     opening an unnamed file (O_TMPFILE) fails with EOPNOTSUPP, as on a file
//                  system without unnamed files.
#undef _FORTIFY_SOURCE

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

// Larger than any message line, smaller than the pictures the suite saves.
constexpr size_t kLargeWrite = 4096;

bool Fault(const char* name) {
  const char* chosen = std::getenv("PICTORINE_SAVE_FAULT");
  return chosen != nullptr && std::strcmp(chosen, name) == 0;
}

using WriteFn = ssize_t (*)(int, const void*, size_t);
using OpenFn = int (*)(const char*, int, ...);

int OpenWith(const char* symbol, const char* path, int flags, mode_t mode) {
  if ((flags & O_TMPFILE) == O_TMPFILE && Fault("no-tmpfile")) {
    errno = EOPNOTSUPP;
    return -1;
  }
  const auto real = reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, symbol));
  return real(path, flags, mode);
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
  static const auto real = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
  struct stat st {};
  if (count >= kLargeWrite && Fault("kill-in-write") && fstat(fd, &st) == 0 &&
      S_ISREG(st.st_mode)) {
    (void)real(fd, bytes, count / 2);
    raise(SIGKILL);
  }
  return real(fd, bytes, count);
}

extern "C" int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenWith("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenWith("open64", path, flags, mode);
}
