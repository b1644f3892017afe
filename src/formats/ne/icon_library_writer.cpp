/*
 * Collects icon files in memory and then lays out and writes the whole library in one pass. The
 * calls go begin, add once or more, finish; the begun flag enforces this. Adding keeps running
 * totals of images and name bytes, which serve first to refuse what would not fit and later to
 * compute where each part starts. Finishing fixes all offsets before it writes anything: DOS
 * header and stub, NE header, resource table, names, group directories, images.
 */
#include "formats/ne/icon_library_writer.h"

#include <array>
#include <string>
#include <utility>

#include "core/byte_writer.h"
#include "formats/ico/icon_source.h"

namespace pict {
namespace {

// The DOS header: its signature, the offset of its relocation table (which marks a module with
// a new header) and where that new header starts.
constexpr uint32_t kNewHeaderOffset = 0x80;
constexpr uint32_t kRelocationTableAt = 0x18;
constexpr uint16_t kRelocationTableOffset = 0x0040;
constexpr uint32_t kNewHeaderPointerAt = 0x3C;
constexpr uint32_t kStubAt = 0x40;
// The DOS program that says so and ends.
constexpr std::array<uint8_t, 14> kStubCode = {0x0E, 0x1F, 0xBA, 0x0E, 0x00, 0xB4, 0x09,
                                               0xCD, 0x21, 0xB8, 0x01, 0x4C, 0xCD, 0x21};
constexpr std::string_view kStubText = "This program cannot be run in DOS mode.";
// Code, text and these bytes run from 0x40 to 0x79, which must stay below kNewHeaderOffset or the
// NE header would overwrite them.
constexpr std::array<uint8_t, 4> kStubEnd = {0x0D, 0x0D, 0x0A, 0x24};

// The NE header's fields, from its start.
constexpr uint32_t kResourceTableField = 0x24;
constexpr uint32_t kResidentNamesField = 0x26;
constexpr uint32_t kTargetSystemField = 0x36;
constexpr uint32_t kWindowsVersionField = 0x3E;
constexpr uint32_t kNeHeaderSize = 0x40;
constexpr uint8_t kTargetWindows = 2;
constexpr uint16_t kWindows3 = 0x0300;

// The resource table.
constexpr uint32_t kResourceTableFixedSize = 20;  // shift, two type headers, end of types
// Four 16-bit fields (offset, length, flags, number) and four reserved bytes.
constexpr uint32_t kResourceEntrySize = 12;
constexpr uint16_t kGroupIconType = 0x800E;
constexpr uint16_t kIconType = 0x8003;
constexpr uint16_t kResourceFlags = 0x1C30;  // movable, shared, discardable, priority
constexpr uint16_t kIdIsNumber = 0x8000;
// The top bit of the 16-bit id is taken by kIdIsNumber, which leaves 15 bits for the number.
constexpr uint32_t kMaxResourceNumber = 0x7FFF;
// 16-bit offsets in units of 2^15 bytes reach 2^31 bytes, the 2 GiB named in the error.
constexpr uint32_t kMaxShift = 15;

constexpr std::string_view kModuleName = "ICL";
constexpr size_t kMaxNameLength = 255;  // a one-byte length
constexpr size_t kMaxNameTableSize = size_t{1} << 16;
constexpr uint32_t kGroupHeaderSize = 6;
// The 12 copied bytes and a 16-bit resource number, which stands where the icon file has its
// 32-bit image offset.
constexpr uint32_t kGroupEntrySize = 14;
constexpr uint32_t kGroupEntryCopied = 12;  // the source entry without its image offset

Error Refused(const std::string& why) {
  return MakeError(ErrorCode::InvalidArgument, why);
}

// Rounds up to a multiple of 2^shift: 300 with shift 4 becomes 315 / 16 * 16 = 304. A shift of 0
// changes nothing.
uint64_t RoundUp(uint64_t value, uint32_t shift) {
  const uint64_t unit = uint64_t{1} << shift;
  return (value + unit - 1) / unit * unit;
}

// Where a resource lies in the library, in bytes. The length is the exact one; both are turned
// into units only when the table entry is written.
struct Placed {
  uint64_t offset = 0;
  uint64_t length = 0;
};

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

// May be called at any time; whatever was collected before is dropped. Both totals restart here,
// as finish leaves them alone.
void IconLibraryWriter::begin() {
  sources_.clear();
  imageCount_ = 0;
  nameTableSize_ = 1 + kModuleName.size() + 1;  // the module's name and the closing 0
  begun_ = true;
}

// Every check comes before the first change to a member, so after a refusal the writer still holds
// exactly the earlier files and can take more.
Status IconLibraryWriter::add(std::string_view residentName, std::span<const uint8_t> iconFile) {
  if (!begun_) return Refused("The icon library writer was given a file before it began one.");
  Result<IconDirectory> directory = ParseIconSource(iconFile, IconFileType::Icon);
  PICT_TRY(directory);
  if (residentName.empty()) {
    return Refused(
        "The library names each icon file, and this file's name is empty without "
        "its extension.");
  }
  if (residentName.size() > kMaxNameLength) {
    return Refused("The library holds names of at most 255 bytes, and this file's name is " +
                   std::to_string(residentName.size()) + " bytes long.");
  }
  // Each name costs its bytes plus one for its length. The total already includes the closing 0.
  if (nameTableSize_ + 1 + residentName.size() > kMaxNameTableSize) {
    return Refused("The library's names would take more than 64 KiB.");
  }
  const size_t images = imageCount_ + directory->entries.size();
  const size_t resources = sources_.size() + 1 + images;
  // The name table starts right after the resource entries, and its distance from the NE header
  // must fit a 16-bit field. With 84 fixed bytes and 12 for each resource, that allows 5454
  // resources, each file counting one more than its images.
  if (images > kMaxResourceNumber ||
      kNeHeaderSize + kResourceTableFixedSize + kResourceEntrySize * resources > 0xFFFF) {
    return Refused("The library would hold more icons than it can list.");
  }

  Source source{std::string(residentName), iconFile.size(), directory->entries, {}};
  source.images.reserve(source.entries.size());
  for (const IconDirectoryEntry& entry : source.entries) {
    const auto bytes = IconImageBytes(iconFile, entry);
    // The image bytes are copied, so the caller's file need not outlive this call.
    source.images.emplace_back(bytes.begin(), bytes.end());
  }
  sources_.push_back(std::move(source));
  imageCount_ = images;
  nameTableSize_ += 1 + residentName.size();
  return Status::Ok();
}

// Success empties the writer, and begin is needed before the next add. An error return leaves the
// collected files in place.
Result<std::vector<uint8_t>> IconLibraryWriter::finish() {
  if (!begun_ || sources_.empty()) {
    return Refused("An icon library needs at least one icon file.");
  }
  const uint32_t groups = static_cast<uint32_t>(sources_.size());
  const uint32_t images = static_cast<uint32_t>(imageCount_);
  const uint32_t resources = groups + images;
  const uint32_t resourceTableAt = kNewHeaderOffset + kNeHeaderSize;
  const uint32_t namesAt =
      resourceTableAt + kResourceTableFixedSize + kResourceEntrySize * resources;
  const uint64_t dataStart = namesAt + nameTableSize_;

  // The resources in file order: the group directories, then the images.
  std::vector<uint64_t> lengths;
  // The order set here is relied on below: index g is the directory of file g, and index groups +
  // n is the n-th image over all files, counted from 0.
  lengths.reserve(resources);
  uint64_t sourceBytes = 0;
  uint64_t resourceBytes = 0;
  for (const Source& s : sources_) {
    lengths.push_back(kGroupHeaderSize + uint64_t{kGroupEntrySize} * s.entries.size());
    sourceBytes += s.fileSize;
  }
  for (const Source& s : sources_)
    for (const auto& image : s.images) lengths.push_back(image.size());
  for (uint64_t length : lengths) resourceBytes += length;

  // The smallest shift whose units reach the end of the file from 16 bits, the gaps included.
  // The files' own sizes bound their resources unless a file's images overlap each other.
  const uint64_t estimate = dataStart + std::max(sourceBytes, resourceBytes);
  uint32_t shift = 0;
  // Each resource may need up to one unit less a byte of padding. With 2 resources and an estimate
  // of 70000, shift 0 fails as 70000 is not below 65536, and shift 1 passes as 70002 is below
  // 131072. If no shift passes, the loop ends above kMaxShift and the check below refuses.
  while (shift <= kMaxShift && estimate + uint64_t{resources} * ((uint64_t{1} << shift) - 1) >=
                                   (uint64_t{1} << (16 + shift)))
    ++shift;
  std::vector<Placed> placed(resources);
  for (;; ++shift) {
    if (shift > kMaxShift)
      return MakeError(ErrorCode::TooLarge, "The icon library would be larger than 2 GiB.");
    uint64_t at = dataStart;
    bool fits = true;
    for (uint32_t i = 0; i < resources; ++i) {
      // Starting on a whole unit means that shifting the offset right later loses no bits.
      at = RoundUp(at, shift);
      placed[i] = {at, lengths[i]};
      fits = fits && (at >> shift) <= 0xFFFF && RoundUp(lengths[i], shift) >> shift <= 0xFFFF;
      at += lengths[i];
    }
    if (fits) break;
  }
  // The last resource's length, counted in whole units, ends inside the file.
  const uint64_t fileSize = RoundUp(placed.back().offset + placed.back().length, shift);

  std::vector<uint8_t> file;
  file.reserve(fileSize);
  ByteWriter out(file);
  // The file gets its full size in zeros first. Padding, reserved fields, the end of types and the
  // closing 0 of the names are never written again and depend on this.
  out.fill(fileSize, 0);
  // Overwrites bytes already there and never grows the file, so the range must lie inside the
  // layout computed above.
  auto put = [&](uint64_t at, std::span<const uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
  };
  auto putText = [&](uint64_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
  };

  putText(0, "MZ");
  out.patch16(kRelocationTableAt, kRelocationTableOffset);
  out.patch32(kNewHeaderPointerAt, kNewHeaderOffset);
  put(kStubAt, kStubCode);
  putText(kStubAt + kStubCode.size(), kStubText);
  put(kStubAt + kStubCode.size() + kStubText.size(), kStubEnd);

  putText(kNewHeaderOffset, "NE");
  // Both table positions are counted from the start of the NE header, not of the file.
  out.patch16(kNewHeaderOffset + kResourceTableField, kNeHeaderSize);
  out.patch16(kNewHeaderOffset + kResidentNamesField, namesAt - kNewHeaderOffset);
  file[kNewHeaderOffset + kTargetSystemField] = kTargetWindows;
  out.patch16(kNewHeaderOffset + kWindowsVersionField, kWindows3);

  // One cursor, captured by reference in the helpers below, serves the resource table, the names
  // and the group directories in turn; it has to be set anew before each part.
  size_t at = resourceTableAt;
  auto field16 = [&](uint32_t value) {
    out.patch16(at, value);
    at += 2;
  };
  auto entry = [&](const Placed& p, uint32_t number) {
    field16(static_cast<uint32_t>(p.offset >> shift));
    // The length is rounded up so that no bytes are cut off: 300 bytes with shift 4 are entered as
    // 19 units.
    field16(static_cast<uint32_t>(RoundUp(p.length, shift) >> shift));
    field16(kResourceFlags);
    field16(kIdIsNumber | number);
    at += 4;  // reserved
  };
  field16(shift);
  field16(kGroupIconType);
  field16(groups);
  at += 4;  // reserved
  for (uint32_t g = 0; g < groups; ++g) entry(placed[g], g + 1);
  field16(kIconType);
  field16(images);
  at += 4;
  // Icons are numbered from 1 across all files; the group directories below must count the same
  // way to point at the right images.
  for (uint32_t i = 0; i < images; ++i) entry(placed[groups + i], i + 1);
  // The end of types is the 0 already there.

  at = namesAt;
  file[at++] = static_cast<uint8_t>(kModuleName.size());
  putText(at, kModuleName);
  at += kModuleName.size();
  for (const Source& s : sources_) {
    file[at++] = static_cast<uint8_t>(s.name.size());
    putText(at, s.name);
    at += s.name.size();
  }

  // The number and the index advance together. With two files of 3 and 2 images, the second
  // directory lists numbers 4 and 5, whose bytes go to placed[5] and placed[6].
  uint32_t imageNumber = 1;
  uint32_t imageIndex = groups;
  for (uint32_t g = 0; g < groups; ++g) {
    const Source& s = sources_[g];
    at = placed[g].offset;
    field16(0);  // reserved
    field16(static_cast<uint32_t>(IconFileType::Icon));
    field16(static_cast<uint32_t>(s.entries.size()));
    for (size_t k = 0; k < s.entries.size(); ++k) {
      const IconDirectoryEntry& e = s.entries[k];
      // The fields are spelled out byte by byte, low byte first, so the result does not depend on
      // the machine's byte order or on structure padding.
      const std::array<uint8_t, kGroupEntryCopied> copied = {
          e.width,
          e.height,
          e.colourCount,
          e.reserved,
          static_cast<uint8_t>(e.planes),
          static_cast<uint8_t>(e.planes >> 8),
          static_cast<uint8_t>(e.bitCount),
          static_cast<uint8_t>(e.bitCount >> 8),
          static_cast<uint8_t>(e.bytesInImage),
          static_cast<uint8_t>(e.bytesInImage >> 8),
          static_cast<uint8_t>(e.bytesInImage >> 16),
          static_cast<uint8_t>(e.bytesInImage >> 24)};
      put(at, copied);
      at += copied.size();
      field16(imageNumber++);
      put(placed[imageIndex++].offset, s.images[k]);
    }
  }

  begun_ = false;
  sources_.clear();
  return file;
}

}  // namespace pict
