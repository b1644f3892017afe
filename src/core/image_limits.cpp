#include "core/image_limits.h"

#include <string>

#include "core/grouped_number.h"
#include "core/translation.h"

namespace pict {
namespace {

#ifdef PICTORINE_FUZZ_PIXEL_BUDGET
// The fuzz targets hold pictures to a smaller budget: a few bytes can declare 60 megapixels,
// which a reader accepts and fills in as a damaged picture, and under the sanitizers that takes
// seconds a run. The fuzzers spend their time on the parsing instead.
constexpr int64_t kPixelBudget = PICTORINE_FUZZ_PIXEL_BUDGET;
#else
constexpr int64_t kPixelBudget = kMaxImagePixels;
#endif

}  // namespace

Status CheckImageSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) {
    return MakeError(ErrorCode::InvalidArgument,
                     Substitute(Tr("Message", "The picture size %1 x %2 is not valid."),
                                {GroupedNumber(width), GroupedNumber(height)}));
  }
  if (width > kMaxImageAxis || height > kMaxImageAxis || width * height > kPixelBudget) {
    return MakeError(ErrorCode::TooLarge,
                     Substitute(Tr("Message",
                                   "The picture size %1 x %2 is larger than Pictorine can hold "
                                   "(%3 pixels per side and %4 pixels in all)."),
                                {GroupedNumber(width), GroupedNumber(height),
                                 GroupedNumber(kMaxImageAxis), GroupedNumber(kPixelBudget)}));
  }
  return Status::Ok();
}

}  // namespace pict
