/*
 * Builds icon and cursor files in a single byte buffer and reads the directories of existing ones.
 * The writer lays down the header and a zeroed slot for each announced image, then overwrites one
 * slot per added image, so begin comes first, then one add or addSharing per image, then finish.
 * Image bytes go on the end of the buffer, whose size is therefore the next image's offset. On the
 * reading side, entries are checked against the file's length before a directory is returned, so
 * its offsets can be used to slice that same file.
 */
#include "formats/ico/icon_directory.h"

#include <algorithm>
#include <string>

#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "core/translation.h"

namespace pict {
namespace {

// The fields add up to 4 * 1 + 2 * 2 + 2 * 4 = 16 bytes, so equality also rules out padding. A
// field added to the struct stops the build here until the entry's reading and writing are brought
// in line.
static_assert(sizeof(IconDirectoryEntry) == kIconEntrySize, "every field is written, none skipped");

// For mistakes of the calling code, so the text is not translated; `what` continues the sentence.
Error Misused(const std::string& what) {
  return MakeError(ErrorCode::InvalidArgument, "The icon file writer " + what + ".");
}
Error Truncated() {
  return MakeError(ErrorCode::Truncated, Tr("Message", "The icon file is truncated."));
}
Error Damaged(const std::string& why) {
  return MakeError(ErrorCode::Malformed,
                   Substitute(Tr("Message", "The icon file is damaged (%1)."), {why}));
}

void WriteDirectoryHeader(ByteWriter& out, IconFileType type, size_t imageCount) {
  out.u16(0);  // reserved
  out.u16(static_cast<uint16_t>(type));
  out.u16(static_cast<uint32_t>(imageCount));
}

void WriteEntry(ByteWriter& out, const IconDirectoryEntry& entry) {
  out.u8(entry.width);
  out.u8(entry.height);
  out.u8(entry.colourCount);
  out.u8(entry.reserved);
  out.u16(entry.planes);
  out.u16(entry.bitCount);
  out.u32(entry.bytesInImage);
  out.u32(entry.imageOffset);
}

bool IsIconHeader(uint16_t reserved, uint16_t type) {
  return reserved == 0 && (type == static_cast<uint16_t>(IconFileType::Icon) ||
                           type == static_cast<uint16_t>(IconFileType::Cursor));
}

// The first byte after the directory, and so the lowest offset an image may have: 6 + 16 * 3 = 54
// for three images.
uint64_t DirectoryEnd(uint16_t count) {
  return kIconDirectorySize + uint64_t{kIconEntrySize} * count;
}

IconDirectoryEntry ReadEntry(ByteReader& in) {
  IconDirectoryEntry entry = ReadIconEntryHead(in);
  entry.imageOffset = in.u32();
  return entry;
}

}  // namespace

Status IconDirectoryWriter::begin(IconFileType type, size_t imageCount, size_t imageBytes) {
  if (imageCount == 0 || imageCount > kMaxIconImages) {
    return MakeError(ErrorCode::InvalidArgument,
                     Substitute(Tr("Message", "An icon file holds 1 to 65535 images, not %1."),
                                {std::to_string(imageCount)}));
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(kIconDirectorySize + kIconEntrySize * imageCount + imageBytes);
  ByteWriter out(bytes);
  WriteDirectoryHeader(out, type, imageCount);
  out.fill(kIconEntrySize * imageCount, 0);  // each add fills in its entry
  // Replaces whatever an unfinished file had gathered. Building in a local buffer first means that
  // a failed allocation leaves the writer as it was.
  bytes_ = std::move(bytes);
  imageCount_ = imageCount;
  added_ = 0;
  begun_ = true;
  return Status::Ok();
}

Status IconDirectoryWriter::roomForNextEntry() const {
  if (!begun_) return Misused("was given an image before it began a file");
  if (added_ == imageCount_) {
    return Misused("was given more than the " + std::to_string(imageCount_) +
                   " images it announced");
  }
  return Status::Ok();
}

Status IconDirectoryWriter::add(const IconDirectoryEntry& entry, std::span<const uint8_t> image) {
  PICT_TRY(roomForNextEntry());
  const uint64_t offset = bytes_.size();
  // Summed in 64 bits; passing this check is what makes both narrowing casts below lossless.
  if (offset + image.size() > UINT32_MAX) {
    return MakeError(ErrorCode::TooLarge,
                     Tr("Message", "The icon file would be larger than 4 GB."));
  }
  IconDirectoryEntry placed = entry;
  placed.bytesInImage = static_cast<uint32_t>(image.size());
  placed.imageOffset = static_cast<uint32_t>(offset);
  std::vector<uint8_t> written;
  ByteWriter entryOut(written);
  WriteEntry(entryOut, placed);
  // Until this succeeds the entry's slot stays zeroed and added_ unchanged, so the image does not
  // count as added.
  bytes_.insert(bytes_.end(), image.begin(), image.end());  // the only step that can fail
  std::copy(written.begin(), written.end(),
            bytes_.begin() + kIconDirectorySize + kIconEntrySize * added_);
  ++added_;
  return Status::Ok();
}

Status IconDirectoryWriter::addSharing(const IconDirectoryEntry& entry, size_t earlier) {
  PICT_TRY(roomForNextEntry());
  // Slots from added_ on are still zeros, so sharing one would copy a size and offset of 0. An
  // earlier entry that is itself shared works, as its slot holds the real values.
  if (earlier >= added_) return Misused("was asked to share an image it has not been given");
  // For `earlier` 1 the entry starts at 6 + 16 = 22, and its size and offset are bytes 30 to 37.
  const size_t earlierEntry = kIconDirectorySize + kIconEntrySize * earlier;
  std::vector<uint8_t> written;
  ByteWriter entryOut(written);
  WriteEntry(entryOut, entry);
  // The size and offset, the last 8 bytes of an entry, are those of the earlier one.
  std::copy(bytes_.begin() + earlierEntry + 8, bytes_.begin() + earlierEntry + kIconEntrySize,
            written.begin() + 8);
  std::copy(written.begin(), written.end(),
            bytes_.begin() + kIconDirectorySize + kIconEntrySize * added_);
  ++added_;
  return Status::Ok();
}

// A refusal changes nothing, so the images still lacking can be added and finish called again.
// Success clears begun_, which makes further adds fail until the next begin.
Result<std::vector<uint8_t>> IconDirectoryWriter::finish() {
  if (!begun_) return Misused("was asked to finish before it began a file");
  if (added_ != imageCount_) {
    return Misused("was given " + std::to_string(added_) + " of the " +
                   std::to_string(imageCount_) + " images it announced");
  }
  begun_ = false;
  return std::move(bytes_);
}

std::optional<IconFileType> IconDirectoryType(std::span<const uint8_t> file) {
  ByteReader in(file);
  const uint16_t reserved = in.u16();
  const uint16_t type = in.u16();
  const uint16_t count = in.u16();
  if (in.failed() || !IsIconHeader(reserved, type) || count == 0 ||
      DirectoryEnd(count) > file.size()) {
    return std::nullopt;
  }
  return static_cast<IconFileType>(type);
}

Result<IconDirectory> ParseIconDirectory(std::span<const uint8_t> file) {
  ByteReader in(file);
  const uint16_t reserved = in.u16();
  const uint16_t type = in.u16();
  const uint16_t count = in.u16();
  if (in.failed()) return Truncated();
  if (!IsIconHeader(reserved, type)) {
    return MakeError(ErrorCode::Malformed, Tr("Message", "The file is not an icon or a cursor."));
  }
  if (count == 0) return Damaged(Tr("Message", "it holds no images"));
  const uint64_t directoryEnd = DirectoryEnd(count);
  // Checked before the reserve and the loop: a tiny file claiming 65535 entries is refused without
  // allocating for them, and no entry read can run past the end.
  if (directoryEnd > file.size()) return Truncated();

  IconDirectory directory;
  directory.type = static_cast<IconFileType>(type);
  directory.entries.reserve(count);
  // Counted from 1 because the number appears in the messages.
  for (uint32_t i = 1; i <= count; ++i) {
    const IconDirectoryEntry entry = ReadEntry(in);
    if (entry.bytesInImage == 0)
      return Damaged(Substitute(Tr("Message", "image %1 is empty"), {std::to_string(i)}));
    // An offset equal to directoryEnd is fine. Images are not compared with each other, so entries
    // that share one image pass.
    if (entry.imageOffset < directoryEnd) {
      return Damaged(
          Substitute(Tr("Message", "image %1 overlaps the directory"), {std::to_string(i)}));
    }
    // 64-bit, so that an offset and a size near 2^32 cannot wrap.
    if (uint64_t{entry.imageOffset} + entry.bytesInImage > file.size()) return Truncated();
    directory.entries.push_back(entry);
  }
  return directory;
}

std::span<const uint8_t> IconImageBytes(std::span<const uint8_t> file,
                                        const IconDirectoryEntry& entry) {
  // Checked again because the entry may not come from this file, and subspan itself requires a
  // range inside the span.
  if (uint64_t{entry.imageOffset} + entry.bytesInImage > file.size()) return {};
  return file.subspan(entry.imageOffset, entry.bytesInImage);
}

// Leaves imageOffset at 0 and the reader 12 bytes further on. The order of the reads must match
// WriteEntry.
IconDirectoryEntry ReadIconEntryHead(ByteReader& in) {
  IconDirectoryEntry entry;
  entry.width = in.u8();
  entry.height = in.u8();
  entry.colourCount = in.u8();
  entry.reserved = in.u8();
  entry.planes = in.u16();
  entry.bitCount = in.u16();
  entry.bytesInImage = in.u32();
  return entry;
}

}  // namespace pict
