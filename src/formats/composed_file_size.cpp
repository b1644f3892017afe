#include "formats/composed_file_size.h"

#include <string>

#include "core/grouped_number.h"
#include "core/translation.h"

namespace pict {

Status CheckComposedFileSize(const char* refusal, uint64_t bytes) {
  if (bytes <= kMaxComposedFileBytes) return Status::Ok();
  // The sums are at most 65,535 images of 4 GiB each: far inside 63 bits.
  return MakeError(ErrorCode::TooLarge,
                   Substitute(Tr("Message", refusal),
                              {GroupedNumber(static_cast<int64_t>(bytes)),
                               GroupedNumber(static_cast<int64_t>(kMaxComposedFileBytes))}));
}

}  // namespace pict
