#pragma once
// The recovery copy: the file in which the window keeps its unsaved picture, so that a restart
// after a crash can bring it back. It is the program's own format, read back only by the
// program, but read as carefully as any file from elsewhere: a copy left by another version, cut
// by a full disk or damaged on it is refused with a reason, never read past its end.
//
// Layout, numbers little-endian:
//   0   8 bytes   "PICTRECV"
//   8   u32       version, 1
//   12  u32, u32  width, height (within the program's size budget)
//   20  u32       the save dialog's filter index that Save would use, 0 before any
//   24  u16       the file's bit depth, as the status bar shows it
//   26  u16, u16  the cursor hot spot, 0 to 255 each
//   30  u32       length of the file name in bytes, at most kMaxRecoveryNameBytes
//   34            the file name (UTF-8, no NUL), empty for a picture never saved
//   then          width x height pixel words, rows bottom-up, all 32 bits of each as held
// and nothing after them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/bitmap32.h"
#include "core/large_buffer.h"
#include "core/result.h"
#include "formats/save_format.h"

namespace pict {

// Longer than any path the system opens (PATH_MAX is 4096 with its terminator).
constexpr uint32_t kMaxRecoveryNameBytes = 4096;

// Everything but the pixels: what Save needs to write the picture where and as it would have.
struct RecoveryFacts {
  std::string fileName;
  SaveFormat saveFormat = kSaveFormats[0].format;
  uint16_t fileBitDepth = 24;
  uint16_t hotSpotX = 0;
  uint16_t hotSpotY = 0;
  bool operator==(const RecoveryFacts&) const = default;
};

struct RecoveryCopy {
  Bitmap32 picture;
  RecoveryFacts facts;
};

// The whole file. Its one large cost is a copy of the pixels, so the window can make it on its
// own thread and hand the bytes to a writer. Throws std::bad_alloc.
ByteBuffer EncodeRecoveryCopy(const Bitmap32& picture, const RecoveryFacts& facts);

Result<RecoveryCopy> DecodeRecoveryCopy(std::span<const uint8_t> file);

}  // namespace pict
