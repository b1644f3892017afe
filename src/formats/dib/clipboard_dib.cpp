#include "formats/dib/clipboard_dib.h"

#include <cstring>
#include <string_view>

#include "core/bitmap_header.h"
#include "core/byte_writer.h"
#include "formats/bmp/bmp_reader.h"
#include "formats/dib/dib_blocks.h"
#include "formats/dib/dib_reader.h"

namespace pict {
namespace {

constexpr uint32_t kFileHeaderSize = 14;

void WriteBlock(ByteWriter& out, const Bitmap32& picture) {
  WriteInfoHeader(out, MakeHeader32(picture.width, picture.height));
  const size_t at = out.buffer().size();
  out.buffer().resize(at + picture.byteSize());
  std::memcpy(out.buffer().data() + at, picture.pixels.data(), picture.byteSize());
}

// The reader speaks of a file; on the clipboard the same fault is the clipboard picture's.
Error AsClipboardError(Error error) {
  constexpr std::string_view kFile = "The BMP file";
  if (error.message.starts_with(kFile))
    error.message.replace(0, kFile.size(), "The picture on the clipboard");
  return error;
}

}  // namespace

std::vector<uint8_t> EncodeClipboardBmp(const Bitmap32& picture) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kFileHeaderSize + kInfoHeaderSize + picture.byteSize());
  ByteWriter out(bytes);
  out.u8('B');
  out.u8('M');
  out.u32(static_cast<uint32_t>(kFileHeaderSize + kInfoHeaderSize + picture.byteSize()));
  out.u32(0);
  out.u32(kFileHeaderSize + kInfoHeaderSize);
  WriteBlock(out, picture);
  return bytes;
}

Result<Bitmap32> DecodeClipboardDib(std::span<const uint8_t> block) {
  auto picture = DecodeDib(block);
  if (!picture) return AsClipboardError(picture.error());
  if (picture->damaged) return AsClipboardError(DibTruncated());
  return std::move(picture->pixels);
}

}  // namespace pict

namespace pict {

Result<Bitmap32> DecodeClipboardBmp(std::span<const uint8_t> file) {
  auto picture = DecodeBmp(file);
  if (!picture) return AsClipboardError(picture.error());
  if (picture->damaged) return AsClipboardError(DibTruncated());
  return std::move(picture->pixels);
}

}  // namespace pict
