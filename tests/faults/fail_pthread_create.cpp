// LD_PRELOAD shim: thread creation fails with EAGAIN, as when a process reaches its thread
// limit or cannot map another stack. PICTORINE_THREADS_ALLOWED=N lets the first N creations
// through first, to test a start that fails part of the way.

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

using CreateFn = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

std::atomic<long> created{0};

long Allowed() {
  const char* text = std::getenv("PICTORINE_THREADS_ALLOWED");
  return text == nullptr ? 0 : std::strtol(text, nullptr, 10);
}

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*),
                              void* arg) {
  if (created.fetch_add(1) >= Allowed()) return EAGAIN;
  static const auto real = reinterpret_cast<CreateFn>(dlsym(RTLD_NEXT, "pthread_create"));
  return real(thread, attr, start, arg);
}
