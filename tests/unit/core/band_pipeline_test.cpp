#include "core/band_pipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "core/parallel.h"
#include "core/progress.h"
#include "support/thread_start_failures.h"

namespace pict {
namespace {

// Each band writes its number into its slot; the taker checks that the slot still holds it, so
// a band made into a slot before its previous band was taken shows up as a wrong number.
struct Recorder {
  explicit Recorder(size_t slots) : slots(slots) {}
  std::vector<std::atomic<size_t>> slots;
  std::vector<size_t> taken;
  size_t wrongSlots = 0;
};

Status RunRecorded(size_t bands, unsigned workers, Recorder& r) {
  return RunBandPipeline(
      bands, workers, [&](size_t band, size_t slot) { r.slots[slot].store(band); },
      [&](size_t band, size_t slot) {
        if (r.slots[slot].load() != band) ++r.wrongSlots;
        r.taken.push_back(band);
        return Status::Ok();
      });
}

TEST(BandPipeline, TakesEveryBandInOrderFromItsOwnSlot) {
  std::vector<size_t> all(100);
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  for (const unsigned workers : {1u, 2u, 3u, 8u}) {
    const ScopedThreadWorkerLimit limit(workers);
    Recorder r(BandSlots(all.size(), workers));
    ASSERT_TRUE(RunRecorded(all.size(), workers, r).ok());
    EXPECT_EQ(r.taken, all) << workers;
    EXPECT_EQ(r.wrongSlots, 0u) << workers;
  }
  const ScopedThreadWorkerLimit limit(4);
  for (const ThreadStartShortage& shortage : kThreadStartShortages) {
    const ScopedThreadStartFailures failures(kEveryLaterStart, shortage.started);
    Recorder r(BandSlots(all.size(), 4));
    ASSERT_TRUE(RunRecorded(all.size(), 4, r).ok());
    EXPECT_EQ(r.taken, all) << shortage.name;
    EXPECT_EQ(r.wrongSlots, 0u) << shortage.name;
  }
}

// A failed take ends the work with its error, and a throwing maker's exception reaches the
// caller; neither leaves a thread waiting for a slot.
TEST(BandPipeline, StopsAtTheFirstFailureOfEitherSide) {
  const ScopedThreadWorkerLimit limit(4);
  std::vector<size_t> taken;
  const Status failed = RunBandPipeline(
      50, 4, [](size_t, size_t) {},
      [&](size_t band, size_t) -> Status {
        taken.push_back(band);
        if (band == 7) return MakeError(ErrorCode::Io, "No space left on device");
        return Status::Ok();
      });
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "No space left on device");
  EXPECT_EQ(taken.size(), 8u);

  for (const unsigned workers : {1u, 4u}) {
    EXPECT_THROW(RunBandPipeline(
                     50, workers,
                     [](size_t band, size_t) {
                       if (band == 20) throw std::runtime_error("made badly");
                     },
                     [](size_t, size_t) { return Status::Ok(); }),
                 std::runtime_error)
        << workers;
  }
}

// The makers' thread carries no token, so the calling thread's poll is what stops a cancelled
// save's encode: no band is taken after the cancel, on one worker or several.
TEST(BandPipeline, ACancelEndsTheWorkBeforeTheNextBandIsTaken) {
  for (const unsigned workers : {1u, 4u}) {
    const ScopedThreadWorkerLimit limit(workers);
    ProgressToken token;
    const ScopedProgress progress(&token);
    std::vector<size_t> taken;
    EXPECT_THROW(RunBandPipeline(
                     50, workers, [](size_t, size_t) {},
                     [&](size_t band, size_t) {
                       taken.push_back(band);
                       if (band == 5) token.cancel();
                       return Status::Ok();
                     }),
                 WorkCancelled)
        << workers;
    EXPECT_EQ(taken.size(), 6u) << workers;
  }
}

}  // namespace
}  // namespace pict
