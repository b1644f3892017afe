/*
 * Maps a filter index to its format by a cast, and checks at compile time that the table InfoOf
 * indexes by position is in enumerator order.
 */
#include "formats/save_format.h"

#include <string>

namespace pict {

static_assert(
    [] {
      for (size_t i = 0; i < kSaveFormats.size(); ++i) {
        if (static_cast<size_t>(kSaveFormats[i].format) != i + 1) return false;
      }
      return true;
    }(),
    "the table is indexed by filter index - 1");

Result<SaveFormat> SaveFormatFromFilterIndex(int index) {
  if (index == 0) return SaveFormat::Bitmap32;
  if (index < 1 || index > static_cast<int>(kSaveFormats.size())) {
    return MakeError(ErrorCode::InvalidArgument,
                     "There is no save format number " + std::to_string(index) + ".");
  }
  // The range check leaves 1 to 16, all of them enumerators.
  return static_cast<SaveFormat>(index);
}

}  // namespace pict
