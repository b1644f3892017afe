/*
 * Packs the nonzero AC values of successive blocks into parallel arrays, with gaps only between
 * bands. A band starts at its worst-case offset, put() fills it in order and notes where each MCU
 * row really begins, and reading a row starts from that note.
 */
#include "formats/jpeg/coefficient_store.h"

namespace pict::jpeg {

// The layout is held by reference, so it must outlive the store.
CoefficientStore::CoefficientStore(const FrameLayout& layout)
    : layout_(layout),
      blocksPerRow_(static_cast<size_t>(layout.mcuColumns) * layout.blocksPerMcu),
      dc_(new int16_t[layout.blockCount()]),
      acCounts_(new uint8_t[layout.blockCount()]),
      positions_(new uint8_t[layout.blockCount() * kAcValues]),
      values_(new int16_t[layout.blockCount() * kAcValues]),
      rowStarts_(new size_t[static_cast<size_t>(layout.mcuRows)]) {}

CoefficientStore::Cursor CoefficientStore::writeCursorAt(int mcuRow) const {
  const size_t block = static_cast<size_t>(mcuRow) * blocksPerRow_;
  // With 60 blocks a row, row 2 starts at block 120 and entry 120 * 63 = 7560.
  return {block, block * kAcValues};
}

CoefficientStore::Cursor CoefficientStore::readCursorAt(int mcuRow) const {
  return {static_cast<size_t>(mcuRow) * blocksPerRow_, rowStarts_[mcuRow]};
}

SparseAcValues CoefficientStore::put(Cursor& at, QuantisedBlock block) {
  if (at.block % blocksPerRow_ == 0) rowStarts_[at.block / blocksPerRow_] = at.entry;
  dc_[at.block] = block[0];
  uint8_t* positions = positions_.get() + at.entry;
  int16_t* values = values_.get() + at.entry;
  const int count = GatherNonzeroAc(block, positions, values);
  acCounts_[at.block] = static_cast<uint8_t>(count);
  ++at.block;
  at.entry += static_cast<size_t>(count);
  return {positions, values, count};
}

std::array<int, 3> CoefficientStore::predictorsBefore(int mcuRow) const {
  std::array<int, 3> predictors{};
  if (mcuRow == 0) return predictors;
  const size_t lastMcu = static_cast<size_t>(mcuRow) * blocksPerRow_ - layout_.blocksPerMcu;
  // Later blocks of a component overwrite earlier ones, leaving its last DC value; the row before
  // must already be stored.
  for (int b = 0; b < layout_.blocksPerMcu; ++b)
    predictors[static_cast<size_t>(layout_.componentOf(b))] = dc_[lastMcu + b];
  return predictors;
}

}  // namespace pict::jpeg
