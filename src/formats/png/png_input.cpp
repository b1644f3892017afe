#include "formats/png/png_input.h"

#include <algorithm>
#include <cstring>

#include "core/byte_reader.h"
#include "formats/png/png_layout.h"

namespace pict {
namespace {

// The fifth bit of a type's first letter: set (lower case) for an ancillary chunk.
constexpr uint8_t kAncillaryBit = 0x20;

bool IsLetter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Only a well-formed type is dropped: libspng judges any other.
bool IsUnusedAncillary(std::span<const uint8_t, 4> type) {
  if (!std::all_of(type.begin(), type.end(), IsLetter)) return false;
  if ((type[0] & kAncillaryBit) == 0) return false;
  return std::memcmp(type.data(), "tRNS", 4) != 0;
}

void Keep(std::vector<std::span<const uint8_t>>& parts, std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  if (!parts.empty() && parts.back().data() + parts.back().size() == bytes.data()) {
    parts.back() = {parts.back().data(), parts.back().size() + bytes.size()};
  } else {
    parts.push_back(bytes);
  }
}

}  // namespace

std::vector<std::span<const uint8_t>> PngPartsToDecode(std::span<const uint8_t> file) {
  std::vector<std::span<const uint8_t>> parts;
  size_t at = std::min(kPngSignature.size(), file.size());
  Keep(parts, file.first(at));
  // The first chunk is kept whatever it is: libspng refuses a file that does not begin with
  // its header chunk.
  bool first = true;
  while (true) {
    ByteReader in(file);
    in.seek(at);
    const uint32_t length = in.u32be();
    if (in.failed() || length > kMaxPngChunkLength ||
        file.size() - at < kPngChunkFraming + length) {
      break;
    }
    const std::span<const uint8_t, 4> type = file.subspan(at + 4).first<4>();
    if (std::memcmp(type.data(), "IEND", 4) == 0) break;
    const size_t size = kPngChunkFraming + length;
    if (first || !IsUnusedAncillary(type)) Keep(parts, file.subspan(at, size));
    first = false;
    at += size;
  }
  // The end chunk and whatever follows it, or the rest of a chunk list that is cut or damaged.
  Keep(parts, file.subspan(at));
  return parts;
}

int PngInput::attachTo(spng_ctx* ctx) {
  if (parts_.size() == 1) return spng_set_png_buffer(ctx, parts_[0].data(), parts_[0].size());
  return spng_set_png_stream(ctx, &PngInput::Read, this);
}

// libspng asks for exact counts; it takes a short read as the end of the file.
int PngInput::Read(spng_ctx*, void* user, void* destination, size_t length) {
  auto& input = *static_cast<PngInput*>(user);
  auto* out = static_cast<uint8_t*>(destination);
  while (length > 0) {
    if (input.part_ == input.parts_.size()) return SPNG_IO_EOF;
    const std::span<const uint8_t> rest = input.parts_[input.part_].subspan(input.offset_);
    const size_t n = std::min(length, rest.size());
    std::memcpy(out, rest.data(), n);
    out += n;
    length -= n;
    input.offset_ += n;
    if (input.offset_ == input.parts_[input.part_].size()) {
      ++input.part_;
      input.offset_ = 0;
    }
  }
  return SPNG_OK;
}

}  // namespace pict
