#pragma once
// The image data of a PNG file: the zlib stream of all the scanlines, cut into IDAT chunks of
// 8192 bytes and a last one of what is left, which may be empty. The stream is that of one
// zlib deflate at the given level and strategy, window bits 15 and memory level 8, so the bytes
// are the same however the work is shared out.
//
// With more than one worker, the scanlines are made in bands on the worker threads while the
// calling thread deflates the bands before them in order (core/band_pipeline.h), and a thread of
// its own computes the CRC of each chunk as it is filled.

#include <atomic>
#include <cstdint>

#include "core/large_buffer.h"
#include "core/result.h"
#include "formats/png/png_scanlines.h"

namespace pict {

struct PngDeflateSettings {
  int level;
  int strategy;
};

// Appends the IDAT chunks of the file's `rows` rows to `file`. When `stop` is given and turns
// true, the work ends before the next band with ErrorCode::Cancelled, and `file` is unusable.
Status AppendPngImageData(ByteBuffer& file, const PngScanlines& scanlines, int32_t rows,
                          const PngDeflateSettings& settings,
                          const std::atomic<bool>* stop = nullptr);

}  // namespace pict
