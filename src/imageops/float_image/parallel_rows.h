#pragma once
// Splits a loop over rows into contiguous blocks run on separate threads. Every caller computes
// each row from inputs no other block writes, so the result is the same for any number of
// workers; the split only decides who does the work.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace pict {

// The number of hardware threads, at least 1.
unsigned DefaultWorkerCount();

// How many blocks a loop of `rows` rows of `cellsPerRow` cells each is worth splitting into:
// small loops stay in one block, where starting threads would cost more than it saves, and
// large ones get several blocks per worker, so that a worker the system holds back does not
// hold up the others.
unsigned RowBlockCount(int32_t rows, int64_t cellsPerRow, unsigned workers);

// The first row of block `index` out of `blocks` over `rows` rows; block `blocks` ends at rows.
inline int32_t RowBlockStart(int32_t rows, unsigned blocks, unsigned index) {
  return static_cast<int32_t>(static_cast<int64_t>(rows) * index / blocks);
}

// Runs body(index) for every index in [0, blocks) on up to `workers` threads, the calling thread
// among them; each thread takes the next block not yet taken. When threads cannot be started,
// the calling thread does their share.
template <class Body>
void RunBlocks(unsigned blocks, unsigned workers, const Body& body) {
  std::atomic<unsigned> next{0};
  auto work = [&] {
    for (unsigned b = next++; b < blocks; b = next++) body(b);
  };
  std::vector<std::thread> threads;
  const unsigned helpers = std::min(blocks, std::max(1u, workers)) - (blocks > 0 ? 1 : 0);
  threads.reserve(helpers);
  for (unsigned t = 0; t < helpers; ++t) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;
    }
  }
  work();
  for (auto& t : threads) t.join();
}

// Runs body(begin, end) over [0, rows) in RowBlockCount contiguous blocks.
template <class Body>
void ForEachRowBlock(int32_t rows, int64_t cellsPerRow, unsigned workers, const Body& body) {
  const unsigned blocks = RowBlockCount(rows, cellsPerRow, workers);
  RunBlocks(blocks, workers, [&](unsigned b) {
    body(RowBlockStart(rows, blocks, b), RowBlockStart(rows, blocks, b + 1));
  });
}

}  // namespace pict
