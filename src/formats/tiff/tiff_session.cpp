#include "formats/tiff/tiff_session.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/image_limits.h"

namespace pict {
namespace {

// libtiff refuses any single allocation larger than this: a whole 32-bit picture at the size
// limit, so that a header claiming a huge strip cannot make it allocate more.
constexpr tmsize_t kMaxSingleAllocation = tmsize_t{kMaxImagePixels} * 4;

TiffStream& StreamOf(thandle_t handle) {
  return *static_cast<TiffStream*>(handle);
}

tmsize_t ReadProc(thandle_t handle, void* buffer, tmsize_t size) {
  TiffStream& s = StreamOf(handle);
  if (size < 0 || s.position >= s.size()) return 0;
  const uint64_t count = std::min<uint64_t>(static_cast<uint64_t>(size), s.size() - s.position);
  const uint8_t* from = s.writing ? s.output.data() : s.input.data();
  std::memcpy(buffer, from + s.position, count);
  s.position += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t WriteProc(thandle_t handle, void* buffer, tmsize_t size) {
  TiffStream& s = StreamOf(handle);
  if (!s.writing || size < 0) return -1;
  const uint64_t end = s.position + static_cast<uint64_t>(size);
  // Zero-filled: libtiff seeks past the end to leave padding before a directory, and the bytes
  // it skips must be the same on every save.
  if (end > s.output.size()) s.output.resize(end, 0);
  std::memcpy(s.output.data() + s.position, buffer, static_cast<size_t>(size));
  s.position = end;
  return size;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  TiffStream& s = StreamOf(handle);
  uint64_t base = 0;
  if (whence == SEEK_CUR) base = s.position;
  if (whence == SEEK_END) base = s.size();
  if (offset > std::numeric_limits<uint64_t>::max() - base) return static_cast<toff_t>(-1);
  s.position = base + offset;
  return s.position;
}

int CloseProc(thandle_t) {
  return 0;
}

toff_t SizeProc(thandle_t handle) {
  return StreamOf(handle).size();
}

// libtiff reads a read-only file through this mapping instead of copying it.
int MapProc(thandle_t handle, void** base, toff_t* size) {
  TiffStream& s = StreamOf(handle);
  if (s.writing) return 0;
  *base = const_cast<uint8_t*>(s.input.data());
  *size = s.input.size();
  return 1;
}

void UnmapProc(thandle_t, void*, toff_t) {}

// Some of libtiff's messages are given before a handle exists, through the process-wide
// handlers; without these they would be printed on standard error.
void SilenceProcessHandlers() {
  static const bool silenced = [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    return true;
  }();
  (void)silenced;
}

}  // namespace

TiffSession::TiffSession(TiffStream& stream, const char* mode) {
  SilenceProcessHandlers();
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxSingleAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(options, &TiffSession::OnError, this);
  TIFFOpenOptionsSetWarningHandlerExtR(options, &TiffSession::OnWarning, this);
  tiff_ = TIFFClientOpenExt("picture", mode, &stream, ReadProc, WriteProc, SeekProc, CloseProc,
                            SizeProc, MapProc, UnmapProc, options);
  TIFFOpenOptionsFree(options);
}

TiffSession::~TiffSession() {
  if (tiff_) TIFFClose(tiff_);
}

bool TiffSession::close() {
  if (!tiff_) return false;
  const bool flushed = TIFFFlush(tiff_) == 1;
  TIFFClose(tiff_);
  tiff_ = nullptr;
  return flushed && firstError_.empty();
}

int TiffSession::OnError(TIFF*, void* session, const char*, const char* format, va_list args) {
  auto* self = static_cast<TiffSession*>(session);
  if (self->firstError_.empty()) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    self->firstError_ = text;
  }
  return 1;  // handled: libtiff passes it on to no other handler
}

int TiffSession::OnWarning(TIFF*, void*, const char*, const char*, va_list) {
  return 1;  // a warning leaves a readable file readable; nothing is shown for it
}

}  // namespace pict
