#pragma once
// Little-endian writing into a growing byte buffer. Encoders build the whole file in memory
// and hand it to WriteFileAtomically, so a write error can only come from the file system.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pict {

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

  void u8(uint32_t v) { out_.push_back(static_cast<uint8_t>(v)); }
  void u16(uint32_t v) {
    out_.push_back(static_cast<uint8_t>(v));
    out_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void u32(uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(v >> shift));
  }
  void s32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void bytes(std::span<const uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
  void fill(size_t n, uint8_t value) { out_.insert(out_.end(), n, value); }

  // Overwrites a 32-bit value written earlier, for sizes known only at the end.
  void patch32(size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void patch16(size_t offset, uint32_t v) {
    out_[offset] = static_cast<uint8_t>(v);
    out_[offset + 1] = static_cast<uint8_t>(v >> 8);
  }

  size_t position() const { return out_.size(); }
  std::vector<uint8_t>& buffer() { return out_; }

 private:
  std::vector<uint8_t>& out_;
};

}  // namespace pict
