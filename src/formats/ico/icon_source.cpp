/*
 * Parses an icon or cursor file for a composer, refusing it when it is the other of the two types,
 * and groups directory entries that name the same bytes.
 */
#include "formats/ico/icon_source.h"
#include "core/translation.h"

#include <map>
#include <utility>

namespace pict {

Result<IconDirectory> ParseIconSource(std::span<const uint8_t> file, IconFileType wanted) {
  Result<IconDirectory> directory = ParseIconDirectory(file);
  PICT_TRY(directory);
  if (directory->type != wanted) {
    return MakeError(ErrorCode::Malformed,
                     wanted == IconFileType::Icon
                         ? Tr("Message", "The file is a cursor, not an icon.")
                         : Tr("Message", "The file is an icon, not a cursor."));
  }
  return directory;
}

SharedImages FindSharedImages(const IconDirectory& directory) {
  SharedImages shared;
  std::map<std::pair<uint32_t, uint32_t>, size_t> imageAt;  // offset and size
  shared.imageOf.reserve(directory.entries.size());
  for (size_t k = 0; k < directory.entries.size(); ++k) {
    const IconDirectoryEntry& e = directory.entries[k];
    // A pair seen before keeps its number, a new one takes the next. Entries (54, 100), (154, 50),
    // (54, 100) give imageOf 0, 1, 0, firstEntry 0, 1 and bytes 150. Ranges that merely overlap
    // stay separate images.
    const auto [found, isNew] =
        imageAt.emplace(std::pair{e.imageOffset, e.bytesInImage}, shared.firstEntry.size());
    if (isNew) {
      shared.firstEntry.push_back(k);
      shared.bytes += e.bytesInImage;
    }
    shared.imageOf.push_back(found->second);
  }
  return shared;
}

}  // namespace pict
