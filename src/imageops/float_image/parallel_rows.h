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

// Runs body(begin, end) over [0, rows) in RowBlockCount blocks, the first on the calling thread.
// A thread that cannot be started leaves its block to the calling thread.
template <class Body>
void ForEachRowBlock(int32_t rows, int64_t cellsPerRow, unsigned workers, const Body& body) {
  const unsigned blocks = RowBlockCount(rows, cellsPerRow, workers);
  if (blocks <= 1) {
    body(int32_t{0}, rows);
    return;
  }
  std::vector<std::thread> threads;
  threads.reserve(blocks - 1);
  std::vector<unsigned> leftOver;
  for (unsigned b = 1; b < blocks; ++b) {
    const int32_t begin = RowBlockStart(rows, blocks, b);
    const int32_t end = RowBlockStart(rows, blocks, b + 1);
    try {
      threads.emplace_back([&body, begin, end] { body(begin, end); });
    } catch (const std::system_error&) {
      leftOver.push_back(b);
    }
  }
  body(int32_t{0}, RowBlockStart(rows, blocks, 1));
  for (unsigned b : leftOver)
    body(RowBlockStart(rows, blocks, b), RowBlockStart(rows, blocks, b + 1));
  for (auto& t : threads) t.join();
}

}  // namespace pict
