#pragma once
// Little-endian writing into a growing byte buffer. Encoders build the whole file in memory
// and hand it to WriteFileAtomically, so a write error can only come from the file system.
// A writer appends to a plain vector, or to a ByteBuffer when the buffer is the whole file an
// encoder hands back: the blocks of a format are written once for both. Appends grow the buffer
// and copy into it, rather than inserting a range, which GCC's optimiser misreads as an overflow
// once both buffer kinds are inlined.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <variant>
#include <vector>

#include "core/large_buffer.h"

namespace pict {

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(&out) {}
  explicit ByteWriter(ByteBuffer& out) : out_(&out) {}

  void u8(uint32_t v) {
    std::visit([&](auto* out) { out->push_back(static_cast<uint8_t>(v)); }, out_);
  }
  void u16(uint32_t v) { bytes(littleEndian<2>(v)); }
  void u32(uint32_t v) { bytes(littleEndian<4>(v)); }
  void s32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void bytes(std::span<const uint8_t> b) {
    if (!b.empty()) std::memcpy(extend(b.size()).data(), b.data(), b.size());
  }
  void fill(size_t n, uint8_t value) {
    if (n != 0) std::memset(extend(n).data(), value, n);
  }
  // Appends `n` bytes for the caller to write in place, for a block too large to pass through
  // a copy first. In a ByteBuffer they are left unwritten, so the caller writes every one.
  std::span<uint8_t> extend(size_t n) {
    return std::visit(
        [&](auto* out) {
          const size_t at = out->size();
          out->resize(at + n);
          return std::span<uint8_t>(*out).subspan(at);
        },
        out_);
  }

  // Overwrites a 32-bit value written earlier, for sizes known only at the end.
  void patch32(size_t offset, uint32_t v) { patch(offset, littleEndian<4>(v)); }
  void patch16(size_t offset, uint32_t v) { patch(offset, littleEndian<2>(v)); }

  size_t position() const {
    return std::visit([](const auto* out) { return out->size(); }, out_);
  }

 private:
  template <size_t N>
  static std::array<uint8_t, N> littleEndian(uint32_t v) {
    std::array<uint8_t, N> le{};
    for (size_t i = 0; i < N; ++i) le[i] = static_cast<uint8_t>(v >> (8 * i));
    return le;
  }

  template <size_t N>
  void patch(size_t offset, const std::array<uint8_t, N>& le) {
    std::visit(
        [&](auto* out) {
          std::copy(le.begin(), le.end(), out->begin() + static_cast<std::ptrdiff_t>(offset));
        },
        out_);
  }

  std::variant<std::vector<uint8_t>*, ByteBuffer*> out_;
};

}  // namespace pict
