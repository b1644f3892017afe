#include "formats/ani/animated_cursor_reader.h"
#include "core/byte_reader.h"
#include "core/translation.h"

#include <optional>
#include <string_view>

namespace pict {
namespace {

constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormTypeSize = 4;
constexpr const char* kDamaged =
    PICT_TR_NOOP("Message", "The animated cursor is damaged: a part of it lies past its end.");

bool IdIs(std::span<const uint8_t> bytes, size_t at, std::string_view id) {
  if (at > bytes.size() || bytes.size() - at < id.size()) return false;
  for (size_t i = 0; i < id.size(); ++i)
    if (bytes[at + i] != static_cast<uint8_t>(id[i])) return false;
  return true;
}

uint32_t U32At(std::span<const uint8_t> bytes, size_t at) {
  ByteReader r(bytes);
  r.seek(at);
  return r.u32();
}

// One chunk of a run of chunks: its id's place and its contents.
struct Chunk {
  size_t idAt = 0;
  std::span<const uint8_t> data;
};

// Walks the chunks of `area`, each padded to an even length; nothing once a chunk's size
// reaches past the area.
class ChunkWalk {
 public:
  explicit ChunkWalk(std::span<const uint8_t> area) : area_(area) {}
  // The next chunk; nothing at the end, and `damaged()` when a size lied.
  std::optional<Chunk> next() {
    if (damaged_ || area_.size() - at_ < kChunkHeaderSize) return std::nullopt;
    const uint64_t size = U32At(area_, at_ + 4);
    const size_t dataAt = at_ + kChunkHeaderSize;
    if (size > area_.size() - dataAt) {
      damaged_ = true;
      return std::nullopt;
    }
    Chunk chunk{at_, area_.subspan(dataAt, static_cast<size_t>(size))};
    const uint64_t end = dataAt + size + (size & 1);
    at_ = end >= area_.size() ? area_.size() : static_cast<size_t>(end);
    return chunk;
  }
  bool damaged() const { return damaged_; }
  std::span<const uint8_t> area() const { return area_; }

 private:
  std::span<const uint8_t> area_;
  size_t at_ = 0;
  bool damaged_ = false;
};

}  // namespace

bool IsAnimatedCursor(std::span<const uint8_t> bytes) {
  return IdIs(bytes, 0, "RIFF") && IdIs(bytes, 8, "ACON");
}

Result<AnimatedCursorFrames> ReadAnimatedCursorFrames(std::span<const uint8_t> bytes) {
  if (!IsAnimatedCursor(bytes))
    return MakeError(ErrorCode::Unsupported, Tr("Message", "The file is not an animated cursor."));
  // A form whose size is past the file's end is read as far as the file goes.
  const uint64_t formSize = U32At(bytes, 4);
  const size_t formEnd = formSize > bytes.size() - kChunkHeaderSize
                             ? bytes.size()
                             : kChunkHeaderSize + static_cast<size_t>(formSize);
  if (formEnd < kChunkHeaderSize + kFormTypeSize)
    return MakeError(ErrorCode::Truncated, Tr("Message", kDamaged));
  ChunkWalk form(
      bytes.subspan(kChunkHeaderSize + kFormTypeSize, formEnd - kChunkHeaderSize - kFormTypeSize));
  AnimatedCursorFrames frames;
  while (const std::optional<Chunk> chunk = form.next()) {
    if (!IdIs(form.area(), chunk->idAt, "LIST") || chunk->data.size() < kFormTypeSize ||
        !IdIs(chunk->data, 0, "fram"))
      continue;
    ChunkWalk list(chunk->data.subspan(kFormTypeSize));
    while (const std::optional<Chunk> frame = list.next()) {
      if (!IdIs(list.area(), frame->idAt, "icon")) continue;
      if (frames.frameCount == 0) frames.firstFrame = frame->data;
      ++frames.frameCount;
    }
    if (list.damaged()) return MakeError(ErrorCode::Truncated, Tr("Message", kDamaged));
  }
  if (form.damaged()) return MakeError(ErrorCode::Truncated, Tr("Message", kDamaged));
  if (frames.frameCount == 0)
    return MakeError(ErrorCode::Malformed, Tr("Message", "The animated cursor holds no frame."));
  return frames;
}

}  // namespace pict
