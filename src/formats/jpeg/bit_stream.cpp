/*
 * Packs bits into bytes, carrying an incomplete byte from call to call, so separately coded
 * streams join at any bit position.
 */
#include "formats/jpeg/bit_stream.h"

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

void StuffedByteWriter::append(const BitStream& stream) {
  for (uint64_t word : stream.fullWords()) {
    put(static_cast<uint32_t>(word >> 32), 32);
    put(static_cast<uint32_t>(word), 32);
  }
  const uint64_t tail = stream.pendingBits();
  const int tailCount = stream.pendingCount();
  // put takes at most 32 bits, so a tail of 40 goes as 8 and then 32.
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
