#pragma once
// Walks a RIFF form chunk by chunk for tests, strictly: every chunk must fit in its parent, a
// chunk of odd size must be followed by its pad byte, and a list's chunks must fill it exactly.
// Lists are entered; the chunks come out in file order, the list itself before its children.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pict::testing {

struct RiffChunk {
  std::string id;  // for a list: "LIST"; its type is the first 4 bytes of data
  size_t offset = 0;
  std::vector<uint8_t> data;
  uint32_t u32(size_t at) const {
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
           static_cast<uint32_t>(data[at + 3]) << 24;
  }
};

struct RiffWalk {
  std::string form;
  std::vector<RiffChunk> chunks;
  std::string error;
};

inline uint32_t ReadU32(std::span<const uint8_t> f, size_t at) {
  return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24;
}

inline bool WalkChunks(std::span<const uint8_t> file, size_t at, size_t end, RiffWalk& walk) {
  while (at < end) {
    if (end - at < 8) return walk.error = "a chunk header is cut at " + std::to_string(at), false;
    RiffChunk chunk;
    chunk.id.assign(file.begin() + static_cast<ptrdiff_t>(at),
                    file.begin() + static_cast<ptrdiff_t>(at + 4));
    chunk.offset = at;
    const size_t size = ReadU32(file, at + 4);
    const size_t padded = size + size % 2;
    if (padded > end - at - 8) return walk.error = chunk.id + " overruns its parent", false;
    chunk.data.assign(file.begin() + static_cast<ptrdiff_t>(at + 8),
                      file.begin() + static_cast<ptrdiff_t>(at + 8 + size));
    walk.chunks.push_back(chunk);
    if (chunk.id == "LIST" && !WalkChunks(file, at + 12, at + 8 + size, walk)) return false;
    at += 8 + padded;
  }
  return at == end || (walk.error = "chunks overrun", false);
}

inline RiffWalk WalkRiff(std::span<const uint8_t> file) {
  RiffWalk walk;
  if (file.size() < 12 || std::string(file.begin(), file.begin() + 4) != "RIFF") {
    walk.error = "not a RIFF file";
    return walk;
  }
  if (ReadU32(file, 4) + 8 != file.size()) {
    walk.error = "the RIFF size is not the file's";
    return walk;
  }
  walk.form.assign(file.begin() + 8, file.begin() + 12);
  WalkChunks(file, 12, file.size(), walk);
  return walk;
}

}  // namespace pict::testing
