#pragma once
// Splits the rows of a picture into bands worked on by parallel threads.

#include <cstddef>
#include <functional>

namespace pict {

// Calls work(firstRow, endRow) for `bands` contiguous bands covering rows 0 to rows - 1, the
// last band on the calling thread, and returns when all are done. A band whose thread cannot
// be started runs on the calling thread instead.
void ForEachRowBand(size_t rows, size_t bands, const std::function<void(size_t, size_t)>& work);

}  // namespace pict
