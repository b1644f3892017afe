#pragma once
// Splits a loop over rows into contiguous blocks run on separate threads. Every caller computes
// each row from inputs no other block writes, so the result is the same for any number of
// workers; the split only decides who does the work.

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace pict {

// The number of hardware threads, at least 1.
unsigned DefaultWorkerCount();

// How many blocks a loop of `rows` rows of `cellsPerRow` cells each is worth splitting into:
// small loops stay on the calling thread, where starting threads would cost more than it saves.
unsigned RowBlockCount(int32_t rows, int64_t cellsPerRow, unsigned workers);

// The first row of block `index` out of `blocks` over `rows` rows; block `blocks` ends at rows.
inline int32_t RowBlockStart(int32_t rows, unsigned blocks, unsigned index) {
  return static_cast<int32_t>(static_cast<int64_t>(rows) * index / blocks);
}

// Runs body(index) for every index in [0, blocks), index 0 on the calling thread and each other
// on a thread of its own. A thread that cannot be started leaves its block to the calling
// thread.
template <class Body>
void RunBlocks(unsigned blocks, const Body& body) {
  std::vector<std::thread> threads;
  std::vector<unsigned> leftOver;
  if (blocks > 1) threads.reserve(blocks - 1);
  for (unsigned b = 1; b < blocks; ++b) {
    try {
      threads.emplace_back([&body, b] { body(b); });
    } catch (const std::system_error&) {
      leftOver.push_back(b);
    }
  }
  if (blocks > 0) body(0u);
  for (unsigned b : leftOver) body(b);
  for (auto& t : threads) t.join();
}

// Runs body(begin, end) over [0, rows) in RowBlockCount contiguous blocks.
template <class Body>
void ForEachRowBlock(int32_t rows, int64_t cellsPerRow, unsigned workers, const Body& body) {
  const unsigned blocks = RowBlockCount(rows, cellsPerRow, workers);
  RunBlocks(blocks, [&](unsigned b) {
    body(RowBlockStart(rows, blocks, b), RowBlockStart(rows, blocks, b + 1));
  });
}

}  // namespace pict
