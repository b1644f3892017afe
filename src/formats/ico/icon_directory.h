#pragma once
// The directory at the start of every icon (ICO) and cursor (CUR) file: a 6-byte header
// (reserved, type, image count) and one 16-byte entry per image, which gives the image's size
// and where its bytes lie in the file. The writer builds a file of any number of images; the
// parser reads the directory of a file from outside and checks it against the file's length.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/byte_reader.h"
#include "core/result.h"

namespace pict {

enum class IconFileType : uint16_t { Icon = 1, Cursor = 2 };

constexpr uint32_t kIconDirectorySize = 6;
constexpr uint32_t kIconEntrySize = 16;
constexpr size_t kMaxIconImages = 0xFFFF;  // the count is a 16-bit field

// One directory entry, field by field in file order.
struct IconDirectoryEntry {
  uint8_t width = 0;   // modulo 256: 0 stands for 256
  uint8_t height = 0;  // modulo 256
  uint8_t colourCount = 0;
  uint8_t reserved = 0;
  uint16_t planes = 0;    // a cursor's hot spot x
  uint16_t bitCount = 0;  // a cursor's hot spot y
  uint32_t bytesInImage = 0;
  uint32_t imageOffset = 0;  // from the start of the file
};

// An entry's first 12 bytes, from the width to the image's size, which an icon file's directory
// and an icon library's group icon share; the reader's failure flag tells a cut entry. The
// image's offset (or the group's resource number) that follows is the caller's to read.
IconDirectoryEntry ReadIconEntryHead(ByteReader& in);

// Writes an icon or cursor file image by image: begin announces how many images follow, each
// add writes the next entry and appends its image, and finish hands back the file once every
// announced image is in. The images follow the directory without gaps, in the order added; an
// entry may share an image added before it instead of adding its own copy.
class IconDirectoryWriter {
 public:
  // Starts a file of `imageCount` images (1 to 65535) of `type`; `imageBytes`, when known, is
  // the sum of the images' sizes, so that the file is allocated once.
  Status begin(IconFileType type, size_t imageCount, size_t imageBytes = 0);

  // Adds the next image: its entry is written as given, except that its size and offset are
  // those of `image`. Refuses an image beyond the announced count and a file that would
  // outgrow the 32-bit offsets.
  Status add(const IconDirectoryEntry& entry, std::span<const uint8_t> image);

  // Adds the next entry as pointing at the image of entry `earlier` (counted from 0 in the order
  // added): it gets that entry's size and offset. Refuses an entry not added yet.
  Status addSharing(const IconDirectoryEntry& entry, size_t earlier);

  // The whole file. Refuses a file that lacks some of the announced images. The writer can
  // begin again afterwards.
  Result<std::vector<uint8_t>> finish();

 private:
  Status roomForNextEntry() const;

  std::vector<uint8_t> bytes_;
  size_t imageCount_ = 0;
  size_t added_ = 0;
  bool begun_ = false;
};

struct IconDirectory {
  IconFileType type = IconFileType::Icon;
  std::vector<IconDirectoryEntry> entries;
};

// The type of a file that begins as an icon or cursor does: reserved 0, a known type, at least
// one image, and every directory entry inside the file. The entries themselves are not checked:
// this tells a damaged icon, which ParseIconDirectory refuses with its reason, from another file.
std::optional<IconFileType> IconDirectoryType(std::span<const uint8_t> file);

// Reads the directory of an icon or cursor file that may be cut or damaged. Refuses a file
// shorter than its directory, a type other than icon or cursor, a count of 0, and an entry
// whose image is empty, overlaps the directory or reaches past the end of the file. The images
// themselves are not looked at.
Result<IconDirectory> ParseIconDirectory(std::span<const uint8_t> file);

// The bytes of an entry's image in the file it was parsed from; empty for an entry that does not
// lie inside `file`.
std::span<const uint8_t> IconImageBytes(std::span<const uint8_t> file,
                                        const IconDirectoryEntry& entry);

}  // namespace pict
