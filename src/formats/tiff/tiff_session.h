#pragma once
// A libtiff handle over bytes in memory, never over a path, with libtiff's errors and warnings
// kept as text for our own message instead of printed on standard error.

#include <tiffio.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/large_buffer.h"

namespace pict {

// The file libtiff reads or writes: read from a span, or written into a growing buffer.
struct TiffStream {
  std::span<const uint8_t> input;
  ByteBuffer output;
  bool writing = false;
  uint64_t position = 0;
  uint64_t size() const { return writing ? output.size() : input.size(); }
};

class TiffSession {
 public:
  // `mode` is "r" or "w", as TIFFClientOpen takes it.
  TiffSession(TiffStream& stream, const char* mode);
  ~TiffSession();
  TiffSession(const TiffSession&) = delete;
  TiffSession& operator=(const TiffSession&) = delete;

  TIFF* get() const { return tiff_; }
  explicit operator bool() const { return tiff_ != nullptr; }
  // Flushes a written file into the stream and closes the handle; false if libtiff failed.
  bool close();
  // libtiff's first error, for the message that refuses the file; empty if it gave none.
  const std::string& firstError() const { return firstError_; }

 private:
  static int OnError(TIFF*, void* session, const char* module, const char* format, va_list);
  static int OnWarning(TIFF*, void*, const char*, const char*, va_list);

  TIFF* tiff_ = nullptr;
  std::string firstError_;
};

}  // namespace pict
