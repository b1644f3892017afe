#pragma once
// The quantised blocks of a whole picture, kept between the two passes over them: the symbols
// are counted for the optimised tables first, and written with those tables after. Only what
// the coder reads is kept: each block's DC value, and its nonzero AC values with their zig-zag
// positions. A photo's blocks are mostly zeros, so this touches a fraction of the memory that
// 64 values a block would, and the kernel has that many fewer fresh pages to zero.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "formats/jpeg/entropy_coder.h"
#include "formats/jpeg/frame_layout.h"

namespace pict::jpeg {

class CoefficientStore {
 public:
  explicit CoefficientStore(const FrameLayout& layout);

  // A place in the store: the block in coding order and its first AC entry. Blocks are put and
  // read in coding order, a band of whole MCU rows to a cursor, so bands may be filled by
  // different threads at once.
  struct Cursor {
    size_t block = 0;
    size_t entry = 0;
  };
  // Where a band that starts at `mcuRow` is written: after room for every AC value of the rows
  // before it, so that bands never overlap whatever their blocks hold.
  Cursor writeCursorAt(int mcuRow) const;
  // Where the blocks of `mcuRow` were written; only once that row is complete.
  Cursor readCursorAt(int mcuRow) const;

  // Stores the block at `at`, moves `at` past it and returns its AC values as stored; the first
  // block of an MCU row records where the row starts.
  SparseAcValues put(Cursor& at, QuantisedBlock block);
  // The nonzero AC values of the block at `at`, and moves `at` past it.
  SparseAcValues next(Cursor& at) const {
    const SparseAcValues ac{positions_.get() + at.entry, values_.get() + at.entry,
                            acCounts_[at.block]};
    ++at.block;
    at.entry += ac.count;
    return ac;
  }
  int dc(size_t block) const { return dc_[block]; }

  // The DC value of the last block of each component in the MCU row before `mcuRow`: the
  // predictors that coding from the start of `mcuRow` begins with (0 at the start of the scan).
  std::array<int, 3> predictorsBefore(int mcuRow) const;

 private:
  static constexpr size_t kAcValues = kBlockSize - 1;

  const FrameLayout& layout_;
  size_t blocksPerRow_;
  // All left uninitialised and sized for the worst case: pages that no value reaches are never
  // touched, so they cost neither zeroing nor memory.
  std::unique_ptr<int16_t[]> dc_;
  std::unique_ptr<uint8_t[]> acCounts_;
  std::unique_ptr<uint8_t[]> positions_;
  std::unique_ptr<int16_t[]> values_;
  std::unique_ptr<size_t[]> rowStarts_;
};

}  // namespace pict::jpeg
