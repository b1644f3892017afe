#pragma once
// Bits of entropy-coded data, most significant first. A BitStream collects raw bits in 64-bit
// words so that parts of the scan can be coded apart; StuffedByteWriter joins such parts into
// the bytes of the file, putting a 0x00 after every 0xFF byte so that no marker appears inside
// the data.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/large_buffer.h"

namespace pict::jpeg {

class BitStream {
 public:
  // Appends the low `count` bits of `bits` (count 0 to 32; the other bits must be 0).
  void put(uint32_t bits, int count) {
    if (count <= free_) {
      // count < 64 here, so the shift is defined.
      pending_ = (pending_ << count) | bits;
      free_ -= count;
      return;
    }
    // 1 to 32 bits go to the next word; free_ may be 0 here, rest may be 32.
    const int rest = count - free_;
    const uint64_t wide = bits;
    words_.push_back((pending_ << free_) | (wide >> rest));
    pending_ = wide & ((uint64_t{1} << rest) - 1);
    free_ = kWordBits - rest;
  }

  // Makes room for `bits` more bits, so that a stream of known length grows without copying.
  void reserveBits(size_t bits) { words_.reserve(words_.size() + bits / kWordBits + 1); }

  const std::vector<uint64_t>& fullWords() const { return words_; }
  // The bits after the full words, right-aligned, and how many there are (0 to 64).
  uint64_t pendingBits() const { return pending_; }
  int pendingCount() const { return kWordBits - free_; }

 private:
  static constexpr int kWordBits = 64;
  std::vector<uint64_t> words_;
  uint64_t pending_ = 0;
  int free_ = kWordBits;
};

class StuffedByteWriter {
 public:
  explicit StuffedByteWriter(ByteBuffer& out) : out_(out) {}

  void put(uint32_t bits, int count);  // count 0 to 32, other bits 0
  void append(const BitStream& stream);
  // Completes the last byte with 1 bits; nothing when no bits are pending.
  void finish();

 private:
  // Appends 64 bits, eight bytes at once when none of them needs stuffing.
  void putWord(uint64_t word);
  void emitByte(uint8_t byte) {
    out_.push_back(byte);
    if (byte == 0xFF) out_.push_back(0x00);  // byte stuffing
  }

  ByteBuffer& out_;
  uint64_t pending_ = 0;  // right-aligned
  int count_ = 0;         // 0 to 7 between calls
};

}  // namespace pict::jpeg
