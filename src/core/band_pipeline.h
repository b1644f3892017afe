#pragma once
// A file written in bands: worker threads make the bands into a few slots of memory, and the
// calling thread takes them in order (to compress them, to write them) as they are made, so that
// the serial step is never kept waiting for the parallel one and the memory in flight stays a
// few bands. Band b is made into slot b % slots once band b - slots has been taken.
//
// Each band is made with a worker limit of 1: the bands are the work that is shared out. With
// one worker, or when no thread can be started, the calling thread makes and takes each band in
// turn in slot 0. An exception from either side ends the work and is rethrown on the calling
// thread once every thread has stopped. The makers' thread has no progress token of its own, so
// the calling thread polls its token before each band is taken: a cancel ends the work within
// a band, as WorkCancelled.

#include <cstddef>
#include <functional>

#include "core/result.h"

namespace pict {

// The slots to allocate for `bands` bands on `workers` workers (the calling thread counted).
size_t BandSlots(size_t bands, unsigned workers);

// Runs make(band, slot) on the workers and then take(band, slot) on the calling thread, band
// after band, until every band is taken or `take` fails; returns the first failure. `workers`
// and `slots` are those given to BandSlots.
Status RunBandPipeline(size_t bands, unsigned workers,
                       const std::function<void(size_t band, size_t slot)>& make,
                       const std::function<Status(size_t band, size_t slot)>& take);

}  // namespace pict
