#include "formats/composed_file_size.h"

#include <string>

#include "core/grouped_number.h"

namespace pict {

Status CheckComposedFileSize(std::string_view product, uint64_t bytes) {
  if (bytes <= kMaxComposedFileBytes) return Status::Ok();
  // The sums are at most 65,535 images of 4 GiB each: far inside 63 bits.
  return MakeError(ErrorCode::TooLarge,
                   std::string(product) + " would be " +
                       GroupedNumber(static_cast<int64_t>(bytes)) + " bytes, more than the " +
                       GroupedNumber(static_cast<int64_t>(kMaxComposedFileBytes)) +
                       " bytes Pictorine reads from a file.");
}

}  // namespace pict
