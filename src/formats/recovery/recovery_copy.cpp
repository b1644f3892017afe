/*
 * Flattens a picture and the facts needed to save it into one byte buffer, and rebuilds both from
 * such a buffer. Encoding and decoding walk the same fields in the same order, so a change to one
 * side needs the same change in the other and a new kVersion. Decoding checks the header fields
 * and then the exact file size before it allocates the picture.
 */
#include "formats/recovery/recovery_copy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "core/image_limits.h"
#include "core/translation.h"
#include "formats/save_format.h"

namespace pict {
namespace {

constexpr std::array<uint8_t, 8> kMagic = {'P', 'I', 'C', 'T', 'R', 'E', 'C', 'V'};
constexpr uint32_t kVersion = 1;
// Eight magic bytes, five u32 and three u16: 8 + 20 + 6 = 34. A field added to the header must be
// counted here, since the decoder's size check rests on this sum.
constexpr size_t kFixedBytes = 34;  // everything before the file name
constexpr uint16_t kMaxHotSpot = 255;
constexpr uint16_t kMaxBitDepth = 64;  // a 16-bit RGBA PNG

Error Damaged(const char* why) {
  return MakeError(ErrorCode::Malformed, why);
}

}  // namespace

ByteBuffer EncodeRecoveryCopy(const Bitmap32& picture, const RecoveryFacts& facts) {
  // A name no path can have is left out rather than cut into the name of another file: the
  // restored picture then asks for a name when it is saved.
  const size_t nameBytes =
      facts.fileName.size() <= kMaxRecoveryNameBytes ? facts.fileName.size() : 0;
  ByteBuffer out;
  out.reserve(kFixedBytes + nameBytes + picture.byteSize());
  ByteWriter w(out);
  w.bytes(kMagic);
  w.u32(kVersion);
  w.u32(static_cast<uint32_t>(picture.width));
  w.u32(static_cast<uint32_t>(picture.height));
  w.u32(static_cast<uint32_t>(FilterIndexOf(facts.saveFormat)));
  w.u16(facts.fileBitDepth);
  w.u16(facts.hotSpotX);
  w.u16(facts.hotSpotY);
  w.u32(static_cast<uint32_t>(nameBytes));
  w.bytes({reinterpret_cast<const uint8_t*>(facts.fileName.data()), nameBytes});
  // Where memory already holds each word in the file's byte order, the pixels go out as one block;
  // elsewhere they are written word by word to give the same bytes.
  if constexpr (std::endian::native == std::endian::little) {
    w.bytes({reinterpret_cast<const uint8_t*>(picture.pixels.data()), picture.byteSize()});
  } else {
    for (const uint32_t pixel : picture.pixels) w.u32(pixel);
  }
  return out;
}

Result<RecoveryCopy> DecodeRecoveryCopy(std::span<const uint8_t> file) {
  ByteReader in(file);
  const std::span<const uint8_t> magic = in.bytes(kMagic.size());
  // std::equal compares only as many bytes as `magic` holds, so a short span could pass as a
  // match; failed() is asked first to rule that out.
  if (in.failed() || !std::equal(magic.begin(), magic.end(), kMagic.begin()))
    return Damaged(Tr("Message", "The recovery copy is not a recovery copy of Pictorine."));
  if (in.u32() != kVersion)
    return Damaged(Tr("Message", "The recovery copy was written by another version of Pictorine."));
  const uint32_t width = in.u32();
  const uint32_t height = in.u32();
  const uint32_t saveFormat = in.u32();
  const uint16_t bitDepth = in.u16();
  const uint16_t hotSpotX = in.u16();
  const uint16_t hotSpotY = in.u16();
  const uint32_t nameBytes = in.u32();
  // One test covers the whole run of header reads, so no value is used before it is known that the
  // file held it.
  if (in.failed()) return Damaged(Tr("Message", "The recovery copy is cut short in its header."));
  PICT_TRY(CheckImageSize(width, height));
  const Result<SaveFormat> format = SaveFormatFromFilterIndex(static_cast<int>(saveFormat));
  // SaveFormatFromFilterIndex takes 0 as the first format, so 0 is refused here on its own. A
  // value too large for an int turns negative in the cast, as 0xFFFFFFFF becomes -1, and fails the
  // range test there.
  if (saveFormat == 0 || !format.ok())
    return Damaged(Tr("Message", "The recovery copy names an unknown save format."));
  if (bitDepth == 0 || bitDepth > kMaxBitDepth)
    return Damaged(Tr("Message", "The recovery copy names an unknown bit depth."));
  if (hotSpotX > kMaxHotSpot || hotSpotY > kMaxHotSpot)
    return Damaged(Tr("Message", "The recovery copy places the hot spot outside a cursor."));
  if (nameBytes > kMaxRecoveryNameBytes)
    return Damaged(Tr("Message", "The recovery copy names a file longer than any path."));
  // 64-bit: the size budget keeps the pixels below 2^28 bytes.
  const uint64_t pixelBytes = uint64_t{width} * height * 4;
  // An exact match, so that neither missing nor trailing bytes pass: a 2 x 3 picture with a 5-byte
  // name must be 34 + 5 + 24 = 63 bytes. The two reads below rely on this and are not checked
  // again.
  if (file.size() != kFixedBytes + nameBytes + pixelBytes)
    return Damaged(file.size() < kFixedBytes + nameBytes + pixelBytes
                       ? Tr("Message", "The recovery copy is cut short.")
                       : Tr("Message", "The recovery copy holds more than its picture."));

  RecoveryCopy copy;
  const std::span<const uint8_t> name = in.bytes(nameBytes);
  copy.facts.fileName.assign(reinterpret_cast<const char*>(name.data()), name.size());
  // A std::string can carry a NUL, but a path handed on as a C string would end there and name a
  // different file.
  if (copy.facts.fileName.find('\0') != std::string::npos)
    return Damaged(Tr("Message", "The recovery copy names a file with a NUL byte."));
  copy.facts.saveFormat = format.value();
  copy.facts.fileBitDepth = bitDepth;
  copy.facts.hotSpotX = hotSpotX;
  copy.facts.hotSpotY = hotSpotY;
  // The copy below fills every word, as pixelBytes was worked out from this same width and height.
  copy.picture = Bitmap32::ForOverwrite(static_cast<int32_t>(width), static_cast<int32_t>(height));
  const std::span<const uint8_t> pixels = in.bytes(pixelBytes);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(copy.picture.pixels.data(), pixels.data(), pixels.size());
  } else {
    ByteReader words(pixels);
    for (uint32_t& word : copy.picture.pixels) word = words.u32();
  }
  return copy;
}

}  // namespace pict
