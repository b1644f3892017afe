#include "formats/ne/icon_library_writer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/byte_writer.h"
#include "core/translation.h"
#include "formats/composed_file_size.h"
#include "formats/ico/icon_source.h"
#include "formats/ne/ne_layout.h"

namespace pict {
namespace {

using namespace ne;

// The DOS header: its signature, the offset of its relocation table (which marks a module with
// a new header) and where that new header starts.
constexpr uint32_t kNewHeaderOffset = 0x80;
constexpr uint32_t kRelocationTableAt = 0x18;
constexpr uint16_t kRelocationTableOffset = 0x0040;
constexpr uint32_t kStubAt = 0x40;
// The DOS program that says so and ends.
constexpr std::array<uint8_t, 14> kStubCode = {0x0E, 0x1F, 0xBA, 0x0E, 0x00, 0xB4, 0x09,
                                               0xCD, 0x21, 0xB8, 0x01, 0x4C, 0xCD, 0x21};
constexpr std::string_view kStubText = "This program cannot be run in DOS mode.";
// Code, text and these bytes run from 0x40 to 0x79, which must stay below kNewHeaderOffset or the
// NE header would overwrite them.
constexpr std::array<uint8_t, 4> kStubEnd = {0x0D, 0x0D, 0x0A, 0x24};

// The NE header's fields, from its start.
constexpr uint32_t kResidentNamesField = 0x26;
constexpr uint32_t kTargetSystemField = 0x36;
constexpr uint32_t kWindowsVersionField = 0x3E;
constexpr uint32_t kNeHeaderSize = 0x40;
constexpr uint8_t kTargetWindows = 2;
constexpr uint16_t kWindows3 = 0x0300;

// The resource table.
constexpr uint32_t kResourceTableFixedSize = 20;  // shift, two type headers, end of types
constexpr uint16_t kResourceFlags = 0x1C30;       // movable, shared, discardable, priority
constexpr uint32_t kMaxResourceNumber = 0x7FFF;

constexpr const char* kTooLarge = PICT_TR_NOOP(
    "Message",
    "The icon library would be %1 bytes, more than the %2 bytes Pictorine reads from a file.");
constexpr std::string_view kModuleName = "ICL";
constexpr size_t kMaxNameLength = 255;  // a one-byte length
constexpr size_t kMaxNameTableSize = size_t{1} << 16;
constexpr uint32_t kGroupHeaderSize = 6;

Error Refused(const std::string& why) {
  return MakeError(ErrorCode::InvalidArgument, why);
}

// Rounds up to a multiple of 2^shift: 300 with shift 4 becomes 315 / 16 * 16 = 304. A shift of 0
// changes nothing.
uint64_t RoundUp(uint64_t value, uint32_t shift) {
  const uint64_t unit = uint64_t{1} << shift;
  return (value + unit - 1) / unit * unit;
}

// Where a resource lies in the file, in bytes.
struct Placed {
  uint64_t offset = 0;
  uint64_t length = 0;
};

// Where every block of the file goes: the resources in file order (the group directories,
// then each file's images, shared ones once), each at a multiple of 2^shift.
struct LibraryLayout {
  uint32_t shift = 0;
  uint32_t groups = 0;
  uint32_t images = 0;   // icon resources: one per directory entry
  uint32_t namesAt = 0;  // the resident-name table, right after the resource table
  std::vector<Placed> placed;
  std::vector<size_t> placeOfIcon;  // for each icon resource, its image in `placed`
  uint64_t fileSize = 0;
};

uint32_t NameTableOffset(size_t resources) {
  return kNewHeaderOffset + kNeHeaderSize + kResourceTableFixedSize +
         kResourceEntrySize * static_cast<uint32_t>(resources);
}

uint64_t GroupDirectoryLength(const IconLibrarySource& source) {
  return kGroupHeaderSize + uint64_t{kGroupEntrySize} * source.entries.size();
}

Result<LibraryLayout> PlaceResources(const std::vector<IconLibrarySource>& sources,
                                     size_t imageCount, size_t nameTableSize) {
  LibraryLayout layout;
  layout.groups = static_cast<uint32_t>(sources.size());
  layout.images = static_cast<uint32_t>(imageCount);
  layout.namesAt = NameTableOffset(layout.groups + layout.images);
  const uint64_t dataStart = layout.namesAt + nameTableSize;

  std::vector<uint64_t> lengths;
  uint64_t sourceBytes = 0;
  uint64_t resourceBytes = 0;
  for (const IconLibrarySource& s : sources) {
    lengths.push_back(GroupDirectoryLength(s));
    sourceBytes += s.fileSize;
  }
  for (const IconLibrarySource& s : sources) {
    const size_t firstImage = lengths.size();
    for (const auto& image : s.images) lengths.push_back(image.size());
    for (size_t image : s.imageOf) layout.placeOfIcon.push_back(firstImage + image);
  }
  for (uint64_t length : lengths) resourceBytes += length;
  // Resources placed, each after a gap: fewer than the table's entries where images are shared.
  const uint32_t resources = static_cast<uint32_t>(lengths.size());

  // The smallest shift whose units reach the end of the file from 16 bits, the gaps included.
  // The files' own sizes bound their resources unless a file's images overlap each other.
  const uint64_t estimate = dataStart + std::max(sourceBytes, resourceBytes);
  uint32_t shift = 0;
  while (shift <= kMaxShift && estimate + uint64_t{resources} * ((uint64_t{1} << shift) - 1) >=
                                   (uint64_t{1} << (16 + shift)))
    ++shift;
  layout.placed.resize(resources);
  for (;; ++shift) {
    if (shift > kMaxShift)
      return MakeError(ErrorCode::TooLarge,
                       Tr("Message", "The icon library would be larger than 2 GiB."));
    uint64_t at = dataStart;
    bool fits = true;
    for (uint32_t i = 0; i < resources; ++i) {
      at = RoundUp(at, shift);
      layout.placed[i] = {at, lengths[i]};
      fits = fits && (at >> shift) <= 0xFFFF && RoundUp(lengths[i], shift) >> shift <= 0xFFFF;
      at += lengths[i];
    }
    if (fits) break;
  }
  layout.shift = shift;
  // The last resource's length, counted in whole units, ends inside the file.
  const Placed& last = layout.placed.back();
  layout.fileSize = RoundUp(last.offset + last.length, shift);
  return layout;
}

void WriteText(ByteWriter& out, std::string_view text) {
  for (char c : text) out.u8(static_cast<uint8_t>(c));
}

// Zeros up to `offset`, where the next block starts.
void PadTo(ByteWriter& out, uint64_t offset) {
  out.fill(static_cast<size_t>(offset - out.position()), 0);
}

// The DOS header and its program, up to the NE header.
void WriteDosStub(ByteWriter& out) {
  WriteText(out, "MZ");
  PadTo(out, kRelocationTableAt);
  out.u16(kRelocationTableOffset);
  PadTo(out, kNewHeaderPointerAt);
  out.u32(kNewHeaderOffset);
  PadTo(out, kStubAt);
  out.bytes(kStubCode);
  WriteText(out, kStubText);
  out.bytes(kStubEnd);
  PadTo(out, kNewHeaderOffset);
}

// The NE header: only where its two tables lie, the target system and the Windows version.
void WriteNeHeader(ByteWriter& out, const LibraryLayout& layout) {
  WriteText(out, "NE");
  PadTo(out, kNewHeaderOffset + kResourceTableField);
  out.u16(kNeHeaderSize);
  PadTo(out, kNewHeaderOffset + kResidentNamesField);
  out.u16(layout.namesAt - kNewHeaderOffset);
  PadTo(out, kNewHeaderOffset + kTargetSystemField);
  out.u8(kTargetWindows);
  PadTo(out, kNewHeaderOffset + kWindowsVersionField);
  out.u16(kWindows3);
}

void WriteResourceEntry(ByteWriter& out, const Placed& placed, uint32_t shift, uint32_t number) {
  out.u16(static_cast<uint32_t>(placed.offset >> shift));
  out.u16(static_cast<uint32_t>(RoundUp(placed.length, shift) >> shift));
  out.u16(kResourceFlags);
  out.u16(kIdIsNumber | number);
  out.u32(0);  // reserved
}

// The shift, the group icons' type and entries, the icons' type and entries, the end of types.
void WriteResourceTable(ByteWriter& out, const LibraryLayout& layout) {
  out.u16(layout.shift);
  out.u16(kGroupIconType);
  out.u16(layout.groups);
  out.u32(0);  // reserved
  for (uint32_t g = 0; g < layout.groups; ++g)
    WriteResourceEntry(out, layout.placed[g], layout.shift, g + 1);
  out.u16(kIconType);
  out.u16(layout.images);
  out.u32(0);
  for (uint32_t i = 0; i < layout.images; ++i)
    WriteResourceEntry(out, layout.placed[layout.placeOfIcon[i]], layout.shift, i + 1);
  out.u16(0);  // end of types
}

// The module's name, then each file's, each after its length; a 0 ends the table.
void WriteResidentNames(ByteWriter& out, const std::vector<IconLibrarySource>& sources) {
  out.u8(static_cast<uint32_t>(kModuleName.size()));
  WriteText(out, kModuleName);
  for (const IconLibrarySource& s : sources) {
    out.u8(static_cast<uint32_t>(s.name.size()));
    WriteText(out, s.name);
  }
  out.u8(0);
}

// A file's directory with each entry's image offset replaced by its image's resource number.
void WriteGroupDirectory(ByteWriter& out, const IconLibrarySource& source,
                         uint32_t firstImageNumber) {
  out.u16(0);  // reserved
  out.u16(static_cast<uint32_t>(IconFileType::Icon));
  out.u16(static_cast<uint32_t>(source.entries.size()));
  uint32_t number = firstImageNumber;
  for (const IconDirectoryEntry& e : source.entries) {
    out.u8(e.width);
    out.u8(e.height);
    out.u8(e.colourCount);
    out.u8(e.reserved);
    out.u16(e.planes);
    out.u16(e.bitCount);
    out.u32(e.bytesInImage);
    out.u16(number++);
  }
}

// The group directories, then the images, each at its place; the file ends with the last
// resource's last unit.
void WriteResources(ByteWriter& out, const LibraryLayout& layout,
                    const std::vector<IconLibrarySource>& sources) {
  uint32_t firstImageNumber = 1;
  for (uint32_t g = 0; g < layout.groups; ++g) {
    PadTo(out, layout.placed[g].offset);
    WriteGroupDirectory(out, sources[g], firstImageNumber);
    firstImageNumber += static_cast<uint32_t>(sources[g].entries.size());
  }
  size_t resource = layout.groups;
  for (const IconLibrarySource& s : sources) {
    for (const auto& image : s.images) {
      PadTo(out, layout.placed[resource++].offset);
      out.bytes(image);
    }
  }
  PadTo(out, layout.fileSize);
}

}  // namespace

// The folder is cut off before the dot is looked for, so a dot in a folder's name does no harm.
// "icons/app.v2.ico" gives "app.v2", and ".ico" gives an empty name, which add refuses.
std::string ResidentNameOf(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

void IconLibraryWriter::begin() {
  sources_.clear();
  imageCount_ = 0;
  resourceBytes_ = 0;
  nameTableSize_ = 1 + kModuleName.size() + 1;  // the module's name and the closing 0
  begun_ = true;
}

Status IconLibraryWriter::add(std::string_view residentName, std::span<const uint8_t> iconFile) {
  if (!begun_) return Refused("The icon library writer was given a file before it began one.");
  Result<IconDirectory> directory = ParseIconSource(iconFile, IconFileType::Icon);
  PICT_TRY(directory);
  if (residentName.empty()) {
    return Refused(Tr("Message",
                      "The library names each icon file, and this file's name is empty without "
                      "its extension."));
  }
  if (residentName.size() > kMaxNameLength) {
    return Refused(Substitute(Tr("Message",
                                 "The library holds names of at most 255 bytes, and this "
                                 "file's name is %1 bytes long."),
                              {std::to_string(residentName.size())}));
  }
  if (nameTableSize_ + 1 + residentName.size() > kMaxNameTableSize) {
    return Refused(Tr("Message", "The library's names would take more than 64 KiB."));
  }
  const size_t images = imageCount_ + directory->entries.size();
  const size_t resources = sources_.size() + 1 + images;
  if (images > kMaxResourceNumber ||
      kNeHeaderSize + kResourceTableFixedSize + kResourceEntrySize * resources > 0xFFFF) {
    return Refused(Tr("Message", "The library would hold more icons than it can list."));
  }

  const SharedImages shared = FindSharedImages(*directory);
  const uint64_t resourceBytes = resourceBytes_ + kGroupHeaderSize +
                                 uint64_t{kGroupEntrySize} * directory->entries.size() +
                                 shared.bytes;
  PICT_TRY(CheckComposedFileSize(kTooLarge, NameTableOffset(resources) + nameTableSize_ + 1 +
                                                residentName.size() + resourceBytes));

  IconLibrarySource source{
      std::string(residentName), iconFile.size(), directory->entries, shared.imageOf, {}};
  source.images.reserve(shared.firstEntry.size());
  for (size_t k : shared.firstEntry) {
    const auto bytes = IconImageBytes(iconFile, source.entries[k]);
    source.images.emplace_back(bytes.begin(), bytes.end());
  }
  sources_.push_back(std::move(source));
  imageCount_ = images;
  resourceBytes_ = resourceBytes;
  nameTableSize_ += 1 + residentName.size();
  return Status::Ok();
}

Result<std::vector<uint8_t>> IconLibraryWriter::finish() {
  if (!begun_ || sources_.empty()) {
    return Refused(Tr("Message", "An icon library needs at least one icon file."));
  }
  Result<LibraryLayout> layout = PlaceResources(sources_, imageCount_, nameTableSize_);
  PICT_TRY(layout);
  PICT_TRY(CheckComposedFileSize(kTooLarge, layout->fileSize));

  std::vector<uint8_t> file;
  file.reserve(layout->fileSize);
  ByteWriter out(file);
  WriteDosStub(out);
  WriteNeHeader(out, *layout);
  WriteResourceTable(out, *layout);
  WriteResidentNames(out, sources_);
  WriteResources(out, *layout, sources_);

  begun_ = false;
  sources_.clear();
  return file;
}

}  // namespace pict
