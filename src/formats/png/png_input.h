#pragma once
// What libspng is given of a PNG file: every chunk that decoding needs, and none of the
// ancillary chunks the reader has no use for. The reader keeps only the pixels and their
// transparency, so text, colour-space, EXIF and private chunks are dropped before libspng can
// parse them: a fault in its parsing of those chunks (a zero-length eXIf chunk among them) can
// then neither refuse nor crash a picture that is otherwise whole.

#include <cstdint>
#include <span>
#include <vector>

#include <spng.h>

namespace pict {

// The parts of `file` that libspng reads, in file order: the signature and the header chunk,
// each critical chunk and tRNS, and everything from the end chunk on. Where the chunk list is
// cut or damaged, the rest of the file is kept as it stands, for libspng to refuse: it begins
// with a chunk that claims more bytes than the file holds, or an impossible length, so libspng
// stops there and parses no chunk after it.
std::vector<std::span<const uint8_t>> PngPartsToDecode(std::span<const uint8_t> file);

// Feeds the parts to a libspng context: from memory when they are one run of bytes, the
// usual case, else through a stream that reads them one after another. Must outlive the
// context's use.
class PngInput {
 public:
  explicit PngInput(std::span<const uint8_t> file) : parts_(PngPartsToDecode(file)) {}
  PngInput(const PngInput&) = delete;
  PngInput& operator=(const PngInput&) = delete;

  // libspng's status code.
  int attachTo(spng_ctx* ctx);

 private:
  static int Read(spng_ctx* ctx, void* user, void* destination, size_t length);

  std::vector<std::span<const uint8_t>> parts_;
  size_t part_ = 0;
  size_t offset_ = 0;  // within parts_[part_]
};

}  // namespace pict
