/*
 * Parses the directory first and compares its type with the wanted one afterwards, so a damaged
 * file reports the parser's error and not a wrong type.
 */
#include "formats/ico/icon_source.h"

namespace pict {

Result<IconDirectory> ParseIconSource(std::span<const uint8_t> file, IconFileType wanted) {
  Result<IconDirectory> directory = ParseIconDirectory(file);
  PICT_TRY(directory);
  if (directory->type != wanted) {
    return MakeError(ErrorCode::Malformed, wanted == IconFileType::Icon
                                               ? "The file is a cursor, not an icon."
                                               : "The file is an icon, not a cursor.");
  }
  return directory;
}

}  // namespace pict
