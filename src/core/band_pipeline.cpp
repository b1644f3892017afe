#include "core/band_pipeline.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "core/parallel.h"
#include "core/progress.h"

namespace pict {
namespace {

// The bands in flight between the threads that make them and the one that takes them.
class BandQueue {
 public:
  BandQueue(size_t bands, size_t slots) : made_(bands, false), slots_(slots) {}

  // False when the work was abandoned.
  bool waitForSlot(size_t band) {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [&] { return abandoned_ || band < taken_ + slots_; });
    return !abandoned_;
  }
  void made(size_t band) {
    {
      const std::lock_guard guard(lock_);
      made_[band] = true;
    }
    changed_.notify_all();
  }
  bool waitUntilMade(size_t band) {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [&] { return abandoned_ || made_[band]; });
    return !abandoned_;
  }
  void taken(size_t band) {
    {
      const std::lock_guard guard(lock_);
      taken_ = band + 1;
    }
    changed_.notify_all();
  }
  void abandon() {
    {
      const std::lock_guard guard(lock_);
      abandoned_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<bool> made_;
  size_t slots_;
  size_t taken_ = 0;
  bool abandoned_ = false;
};

void MakeAlone(const std::function<void(size_t, size_t)>& make, size_t band, size_t slot) {
  const ScopedThreadWorkerLimit alone(1);
  make(band, slot);
}

Status InTurn(size_t bands, const std::function<void(size_t, size_t)>& make,
              const std::function<Status(size_t, size_t)>& take) {
  for (size_t band = 0; band < bands; ++band) {
    PollCancellation();
    MakeAlone(make, band, 0);
    PICT_TRY(take(band, 0));
  }
  return Status::Ok();
}

}  // namespace

size_t BandSlots(size_t bands, unsigned workers) {
  const unsigned makers = WorkerCount(workers, bands) - 1;
  if (makers == 0) return 1;
  return std::min(bands, 2 * size_t{makers} + 2);
}

Status RunBandPipeline(size_t bands, unsigned workers,
                       const std::function<void(size_t band, size_t slot)>& make,
                       const std::function<Status(size_t band, size_t slot)>& take) {
  const unsigned makers = WorkerCount(workers, bands) - 1;
  if (makers == 0) return InTurn(bands, make, take);
  const size_t slots = BandSlots(bands, workers);
  BandQueue queue(bands, slots);
  std::exception_ptr makerError;
  const unsigned share = WorkerLimit();
  const auto makeAll = [&] {
    // The makers keep to the share of the thread that writes.
    const ScopedThreadWorkerLimit inherited(share);
    try {
      ForEachBlock(bands, makers, [&](size_t band) {
        if (!queue.waitForSlot(band)) return;
        try {
          MakeAlone(make, band, band % slots);
        } catch (...) {
          // At once, not when the loop returns: the loop waits for its running blocks, which
          // may be waiting for slots that only the taking of this band would free.
          queue.abandon();
          throw;
        }
        queue.made(band);
      });
    } catch (...) {
      makerError = std::current_exception();
      queue.abandon();
    }
  };
  std::jthread makerThread;
  try {
    makerThread = StartThread(makeAll);
  } catch (const std::system_error&) {
    return InTurn(bands, make, take);
  } catch (const std::bad_alloc&) {
    return InTurn(bands, make, take);
  }

  Status status;
  try {
    for (size_t band = 0; band < bands && status.ok(); ++band) {
      if (!queue.waitUntilMade(band)) break;
      PollCancellation();
      status = take(band, band % slots);
      queue.taken(band);
    }
  } catch (...) {
    queue.abandon();
    throw;  // the maker thread is joined as it goes out of scope
  }
  if (!status.ok()) queue.abandon();
  makerThread.join();
  if (makerError) std::rethrow_exception(makerError);
  return status;
}

}  // namespace pict
