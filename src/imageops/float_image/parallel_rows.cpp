#include "imageops/float_image/parallel_rows.h"

namespace pict {

namespace {
// Below this many cells per block a thread does not pay for its start.
constexpr int64_t kMinCellsPerBlock = int64_t{1} << 15;
// Blocks per worker in large loops.
constexpr int64_t kBlocksPerWorker = 4;
}  // namespace

unsigned DefaultWorkerCount() {
  return std::max(1u, std::thread::hardware_concurrency());
}

unsigned RowBlockCount(int32_t rows, int64_t cellsPerRow, unsigned workers) {
  if (rows <= 0 || workers <= 1) return 1;
  const int64_t byWork =
      std::max<int64_t>(1, rows * std::max<int64_t>(1, cellsPerRow) / kMinCellsPerBlock);
  const int64_t blocks =
      std::min<int64_t>({byWork, rows, kBlocksPerWorker * std::max(1u, workers)});
  return static_cast<unsigned>(blocks);
}

}  // namespace pict
