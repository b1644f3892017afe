#pragma once
// Whole-file reading and atomic writing. A save never leaves a half-written target: it writes a
// temporary file in the target's folder, checks every write, flushes it to disk and renames it
// over the target.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/large_buffer.h"
#include "core/result.h"

namespace pict {

// Files larger than this are refused before reading; no picture within the size budget needs
// more (a 32-bit BMP of 2^26 pixels is 256 MiB).
constexpr uint64_t kMaxReadFileBytes = uint64_t{512} << 20;

// The bytes go into a whole-picture buffer: the file's pages are written once, by the read.
Result<ByteBuffer> ReadWholeFile(const std::string& path,
                                           uint64_t maxBytes = kMaxReadFileBytes);

Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace pict
