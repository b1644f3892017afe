#include "core/image_limits.h"

#include <string>

#include "core/grouped_number.h"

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
    return MakeError(ErrorCode::InvalidArgument, "The picture size " + GroupedNumber(width) +
                                                     " x " + GroupedNumber(height) +
                                                     " is not valid.");
  }
  if (width > kMaxImageAxis || height > kMaxImageAxis || width * height > kPixelBudget) {
    return MakeError(ErrorCode::TooLarge,
                     "The picture size " + GroupedNumber(width) + " x " + GroupedNumber(height) +
                         " is larger than Pictorine can hold (" + GroupedNumber(kMaxImageAxis) +
                         " pixels per side and " + GroupedNumber(kPixelBudget) +
                         " pixels in all).");
  }
  return Status::Ok();
}

}  // namespace pict
