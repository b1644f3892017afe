#pragma once
// Makes thread starts fail for the life of a test scope, and leaves none pending after it, since
// the hook is process-wide and the cases of a layer share one process.

#include "core/parallel.h"

namespace pict {

class ScopedThreadStartFailures {
 public:
  explicit ScopedThreadStartFailures(unsigned count, unsigned after = 0) {
    FailThreadStarts(count, after);
  }
  ~ScopedThreadStartFailures() { FailThreadStarts(0); }
  ScopedThreadStartFailures(const ScopedThreadStartFailures&) = delete;
  ScopedThreadStartFailures& operator=(const ScopedThreadStartFailures&) = delete;
};

// The ways a start can go short: no helper at all, and only the first, which then waits on
// the ones that are missing unless the code allows for them.
struct ThreadStartShortage {
  const char* name;
  unsigned started;  // helper starts that succeed before the rest fail
};
inline constexpr ThreadStartShortage kThreadStartShortages[] = {{"no helper thread", 0},
                                                                {"one helper thread", 1}};
constexpr unsigned kEveryLaterStart = 1000;

}  // namespace pict
