#pragma once
// The variable-length LZW code of GIF image data. The decoder hands out pixel indices in
// pieces of any size, so the caller can take one image row at a time without holding the
// whole image in index form.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/result.h"

namespace pict {

class GifLzwDecoder {
 public:
  // The smallest and largest minimum code sizes a stream may declare: below 2 the code width
  // never catches up with the table, and at 12 the clear code itself needs 13 bits. Above 8
  // the single-byte strings keep only the low byte of their code, as an entry stores it.
  static constexpr int kMinCodeSize = 2;
  static constexpr int kMaxCodeSize = 11;

  // `codes` is the image data with the sub-block length bytes removed; it must outlive the
  // decoder. The caller checks minCodeSize against the limits above.
  GifLzwDecoder(int minCodeSize, std::span<const uint8_t> codes);

  // Fills `out` with the next pixel indices and returns how many were written. Fewer than
  // out.size() means the stream has ended (its end code, or no data left). A code above the
  // next free code is an error: it names a string that does not exist yet.
  Result<size_t> read(std::span<uint8_t> out);

 private:
  static constexpr uint32_t kMaxCodeWidth = 12;
  static constexpr uint32_t kFullTable = 4096;        // codes a 12-bit width can name
  static constexpr uint32_t kSpareSlot = kFullTable;  // takes entries once the table is full
  static constexpr uint32_t kNoCode = 0xFFFFFFFFu;

  // An entry is one word: prefix code (12 bits), string length (12 bits), last byte (8 bits).
  static constexpr uint32_t Entry(uint32_t prefix, uint32_t length, uint32_t last) {
    return (prefix << 20) | (length << 8) | last;
  }
  static constexpr uint32_t PrefixOf(uint32_t e) { return e >> 20; }
  static constexpr uint32_t LengthOf(uint32_t e) { return (e >> 8) & 0xFFFu; }
  static constexpr uint8_t LastOf(uint32_t e) { return static_cast<uint8_t>(e); }

  // The next code, or kNoCode when the data cannot supply a whole one.
  uint32_t nextCode();
  // Writes the string of `code` (length bytes) so that it ends just before `end`.
  void writeString(uint32_t code, uint32_t length, uint8_t* end) const;
  void addEntry(uint32_t prefix, uint8_t last);

  std::span<const uint8_t> codes_;
  size_t bytePos_ = 0;
  uint64_t bits_ = 0;
  uint32_t bitCount_ = 0;

  uint32_t minCodeSize_;
  uint32_t clearCode_;
  uint32_t endCode_;
  uint32_t width_;
  uint32_t nextFree_;
  uint32_t previous_ = kNoCode;
  uint8_t previousFirst_ = 0;
  bool finished_ = false;

  std::array<uint32_t, kFullTable + 1> table_{};
  // A string that did not fit into the caller's buffer waits here, back to front: its
  // remaining bytes are stringBuffer_[pending_ .. end).
  std::array<uint8_t, kFullTable> stringBuffer_{};
  size_t pending_ = kFullTable;
};

}  // namespace pict
