#include "formats/jpeg/bit_stream.h"

#include <cstring>

namespace pict::jpeg {

void StuffedByteWriter::put(uint32_t bits, int count) {
  pending_ = (pending_ << count) | bits;  // at most 7 + 32 bits held
  count_ += count;
  while (count_ >= 8) {
    count_ -= 8;
    emitByte(static_cast<uint8_t>(pending_ >> count_));
  }
  pending_ &= (uint64_t{1} << count_) - 1;
}

void StuffedByteWriter::putWord(uint64_t word) {
  // The 0 to 7 bits held, then the word's first bits: eight whole bytes; the word's last
  // count_ bits are held in turn.
  const uint64_t bytes = count_ == 0 ? word : (pending_ << (64 - count_)) | (word >> count_);
  pending_ = word & ((uint64_t{1} << count_) - 1);
  // A byte of bytes is 0xFF where the same byte of ~bytes is zero.
  constexpr uint64_t kLowBits = 0x0101010101010101;
  constexpr uint64_t kHighBits = 0x8080808080808080;
  const uint64_t inverse = ~bytes;
  if (((inverse - kLowBits) & ~inverse & kHighBits) != 0) {
    for (int shift = 56; shift >= 0; shift -= 8) emitByte(static_cast<uint8_t>(bytes >> shift));
    return;
  }
  const size_t at = out_.size();
  out_.resize(at + sizeof bytes);
  const uint64_t bigEndian = __builtin_bswap64(bytes);
  std::memcpy(out_.data() + at, &bigEndian, sizeof bigEndian);
}

void StuffedByteWriter::append(const BitStream& stream) {
  for (uint64_t word : stream.fullWords()) putWord(word);
  const uint64_t tail = stream.pendingBits();
  const int tailCount = stream.pendingCount();
  if (tailCount > 32) {
    put(static_cast<uint32_t>(tail >> 32), tailCount - 32);
    put(static_cast<uint32_t>(tail), 32);
  } else {
    put(static_cast<uint32_t>(tail), tailCount);
  }
}

void StuffedByteWriter::finish() {
  if (count_ == 0) return;
  const int fill = 8 - count_;
  // With 3 bits pending, fill is 5 and 0x1F completes the byte.
  put((uint32_t{1} << fill) - 1, fill);
}

}  // namespace pict::jpeg
