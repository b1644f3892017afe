#include "formats/ne/icon_library_reader.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/byte_reader.h"
#include "core/translation.h"
#include "formats/ico/icon_directory.h"
#include "formats/ne/ne_layout.h"

namespace pict {
namespace {

using namespace ne;

constexpr const char* kDamaged =
    PICT_TR_NOOP("Message", "The icon library is damaged: a part of it lies past its end.");

Error Damaged() {
  return MakeError(ErrorCode::Truncated, Tr("Message", kDamaged));
}

// A resource's bytes, where the table puts them.
struct Resource {
  uint16_t id = 0;
  std::span<const uint8_t> data;
};

std::optional<size_t> NeHeaderAt(std::span<const uint8_t> bytes) {
  if (bytes.size() < kNewHeaderPointerAt + 4 || bytes[0] != 'M' || bytes[1] != 'Z')
    return std::nullopt;
  ByteReader r(bytes);
  r.seek(kNewHeaderPointerAt);
  const uint32_t at = r.u32();
  if (at > bytes.size() - 2 || bytes[at] != 'N' || bytes[at + 1] != 'E') return std::nullopt;
  return at;
}

// The resources of the two types, in table order. Their lengths are in whole units, so the last
// one may end past the file by less than one unit: it is cut at the file's end.
Result<std::vector<Resource>> ReadResources(std::span<const uint8_t> bytes, size_t neAt,
                                            uint16_t wanted) {
  ByteReader r(bytes);
  r.seek(neAt + kResourceTableField);
  const uint16_t tableOffset = r.u16();
  r.seek(neAt + tableOffset);
  const uint32_t shift = r.u16();
  if (r.failed()) return Damaged();
  if (shift > kMaxShift)
    return MakeError(ErrorCode::Malformed,
                     Tr("Message", "The icon library's resource alignment is too large."));
  std::vector<Resource> resources;
  for (;;) {
    const uint16_t type = r.u16();
    if (r.failed()) return Damaged();
    if (type == 0) break;
    const uint16_t count = r.u16();
    r.skip(4);
    if (r.failed() || r.remaining() / kResourceEntrySize < count) return Damaged();
    for (uint16_t i = 0; i < count; ++i) {
      const uint64_t offset = uint64_t{r.u16()} << shift;
      const uint64_t length = uint64_t{r.u16()} << shift;
      r.skip(2);  // flags
      const uint16_t id = r.u16();
      r.skip(4);
      if (type != wanted || (id & kIdIsNumber) == 0) continue;
      if (offset >= bytes.size()) return Damaged();
      const uint64_t available = bytes.size() - offset;
      if (length > available && length - available >= (uint64_t{1} << shift)) return Damaged();
      resources.push_back({static_cast<uint16_t>(id & ~kIdIsNumber),
                           bytes.subspan(static_cast<size_t>(offset),
                                         static_cast<size_t>(std::min(length, available)))});
    }
  }
  return resources;
}

// A group icon's directory, its entries pointing at icon resources by number, made into an icon
// file whose entries point at copies of those images.
Result<std::vector<uint8_t>> IconFileOf(std::span<const uint8_t> whole,
                                        std::span<const uint8_t> group,
                                        const std::map<uint16_t, std::span<const uint8_t>>& icons) {
  ByteReader r(group);
  r.skip(4);  // reserved, type
  const uint16_t count = r.u16();
  if (r.failed() || count == 0 || r.remaining() / kGroupEntrySize < count) return Damaged();
  IconDirectoryWriter writer;
  std::vector<IconDirectoryEntry> entries(count);
  std::vector<std::span<const uint8_t>> images(count);
  // Entries whose images are the same bytes share one copy, and the copies together may not
  // outgrow the library: a group of 65535 entries naming one large image is not 65535 copies.
  std::vector<std::optional<size_t>> sharing(count);
  std::map<std::pair<const uint8_t*, size_t>, size_t> firstWith;
  size_t imageBytes = 0;
  for (uint16_t i = 0; i < count; ++i) {
    IconDirectoryEntry& e = entries[i];
    e = ReadIconEntryHead(r);
    const uint32_t stated = e.bytesInImage;
    const auto found = icons.find(static_cast<uint16_t>(r.u16() & ~kIdIsNumber));
    if (found == icons.end())
      return MakeError(ErrorCode::Malformed,
                       Tr("Message", "The icon library names an icon it does not hold."));
    // The resource's length is rounded up to whole units: the entry tells the image's own.
    images[i] = found->second.first(std::min<size_t>(stated, found->second.size()));
    const auto [first, isNew] = firstWith.emplace(std::pair(images[i].data(), images[i].size()), i);
    if (!isNew) {
      sharing[i] = first->second;
      continue;
    }
    imageBytes += images[i].size();
    if (imageBytes > whole.size())
      return MakeError(
          ErrorCode::Malformed,
          Tr("Message", "The icon library's icons overlap: they hold more than the file."));
  }
  PICT_TRY(writer.begin(IconFileType::Icon, count, imageBytes));
  for (uint16_t i = 0; i < count; ++i)
    PICT_TRY(sharing[i] ? writer.addSharing(entries[i], *sharing[i])
                        : writer.add(entries[i], images[i]));
  return writer.finish();
}

}  // namespace

bool IsIconLibrary(std::span<const uint8_t> bytes) {
  return NeHeaderAt(bytes).has_value();
}

Result<IconLibraryIcons> ReadIconLibraryIcons(std::span<const uint8_t> bytes) {
  const std::optional<size_t> neAt = NeHeaderAt(bytes);
  if (!neAt)
    return MakeError(ErrorCode::Unsupported, Tr("Message", "The file is not an icon library."));
  Result<std::vector<Resource>> groups = ReadResources(bytes, *neAt, kGroupIconType);
  PICT_TRY(groups);
  Result<std::vector<Resource>> icons = ReadResources(bytes, *neAt, kIconType);
  PICT_TRY(icons);
  if (groups->empty())
    return MakeError(ErrorCode::Malformed, Tr("Message", "The icon library holds no icon."));
  std::map<uint16_t, std::span<const uint8_t>> byNumber;
  for (const Resource& icon : *icons) byNumber.emplace(icon.id, icon.data);
  Result<std::vector<uint8_t>> first = IconFileOf(bytes, groups->front().data, byNumber);
  PICT_TRY(first);
  return IconLibraryIcons{std::move(first).value(), static_cast<uint32_t>(groups->size())};
}

}  // namespace pict
