/*
 * Turns a stream of variable-width codes back into bytes, as many per call as the caller has room
 * for. Each code's string is found by following prefix links through the table, which grows by one
 * entry per code in step with the stream. The bit buffer, table and previous code carry over
 * between calls, so the output can only be taken in order.
 */
#include "formats/gif/gif_lzw.h"
#include "core/translation.h"

#include <algorithm>
#include <cstring>

namespace pict {

// Members are initialised in the order the class declares them, and the later ones use the
// earlier. A size of 8 gives clear code 256, end code 257, first free code 258 and 9-bit codes.
GifLzwDecoder::GifLzwDecoder(int minCodeSize, std::span<const uint8_t> codes)
    : codes_(codes),
      minCodeSize_(static_cast<uint32_t>(minCodeSize)),
      clearCode_(1u << minCodeSize),
      endCode_(clearCode_ + 1),
      width_(minCodeSize_ + 1),
      nextFree_(clearCode_ + 2) {
  for (uint32_t i = 0; i < clearCode_; ++i) table_[i] = Entry(0, 1, i & 0xFFu);
}

inline uint32_t GifLzwDecoder::nextCode() {
  if (bitCount_ < width_) {
    // Codes run least significant bit first, so bytes join the buffer above the bits held.
    // Where eight bytes remain they are loaded at once and only the whole bytes that fit kept.
    if (codes_.size() - bytePos_ >= 8) {
      uint64_t word;
      std::memcpy(&word, codes_.data() + bytePos_, 8);
      bits_ |= word << bitCount_;
      // With 5 bits held, 7 bytes are taken and the count becomes 61; with 9 held, 6 and 57. Bits
      // of the next byte may already lie above the count, but that byte is later ORed into the
      // same place unchanged.
      bytePos_ += (63 - bitCount_) >> 3;
      bitCount_ |= 56;
    } else {
      while (bitCount_ <= 56 && bytePos_ < codes_.size()) {
        bits_ |= static_cast<uint64_t>(codes_[bytePos_++]) << bitCount_;
        bitCount_ += 8;
      }
      if (bitCount_ < width_) return kNoCode;
    }
  }
  const uint32_t code = static_cast<uint32_t>(bits_) & ((1u << width_) - 1);
  bits_ >>= width_;
  bitCount_ -= width_;
  return code;
}

inline void GifLzwDecoder::writeString(uint32_t code, uint32_t length, uint8_t* end) const {
  uint8_t* p = end;
  for (uint32_t i = 1; i < length; ++i) {
    const uint32_t e = table_[code];
    *--p = LastOf(e);
    code = PrefixOf(e);
  }
  *--p = LastOf(table_[code]);
}

inline void GifLzwDecoder::addEntry(uint32_t prefix, uint8_t last) {
  const uint32_t slot = nextFree_;
  table_[slot] = Entry(prefix, LengthOf(table_[prefix]) + 1, last);
  // Once the table is full nextFree_ stays at 4096, above any 12-bit code, until a clear code
  // resets it.
  if (slot == kSpareSlot) return;
  ++nextFree_;
  // Filling the last slot a width can name widens the next code: after slot 511, from 9 to 10
  // bits.
  if (slot == (1u << width_) - 1 && width_ < kMaxCodeWidth) ++width_;
}

Result<size_t> GifLzwDecoder::read(std::span<uint8_t> out) {
  uint8_t* dst = out.data();
  size_t room = out.size();
  while (room > 0) {
    if (pending_ < stringBuffer_.size()) {
      const size_t n = std::min(room, stringBuffer_.size() - pending_);
      std::memcpy(dst, stringBuffer_.data() + pending_, n);
      pending_ += n;
      dst += n;
      room -= n;
      continue;
    }
    if (finished_) break;

    const uint32_t code = nextCode();
    if (code == kNoCode || code == endCode_) {
      finished_ = true;
      break;
    }
    if (code == clearCode_) {
      width_ = minCodeSize_ + 1;
      nextFree_ = clearCode_ + 2;
      previous_ = kNoCode;
      continue;
    }

    const bool repeatsPrevious = code == nextFree_;
    if (code > nextFree_ || (repeatsPrevious && previous_ == kNoCode)) {
      finished_ = true;
      return MakeError(ErrorCode::Malformed, Tr("Message", "The GIF image data are damaged."));
    }
    // The string of the next free code is the previous string plus its own first byte, so
    // that entry is made before it is written.
    if (repeatsPrevious) addEntry(previous_, previousFirst_);

    const uint32_t length = LengthOf(table_[code]);
    uint8_t first;
    if (length <= room) {
      writeString(code, length, dst + length);
      first = *dst;
      dst += length;
      room -= length;
    } else {
      // With room for 3 of 5 bytes, pending_ becomes 4091; the next turn copies 3 and leaves 2 for
      // the following call.
      pending_ = stringBuffer_.size() - length;
      writeString(code, length, stringBuffer_.data() + stringBuffer_.size());
      first = stringBuffer_[pending_];
    }
    // The first code after a clear has no predecessor to extend, so it adds no entry.
    if (!repeatsPrevious && previous_ != kNoCode) addEntry(previous_, first);
    previous_ = code;
    previousFirst_ = first;
  }
  return static_cast<size_t>(dst - out.data());
}

}  // namespace pict
