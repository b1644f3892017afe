/*
 * Builds the working image of a picture once and then renders it at many angles on one square
 * canvas. Prepare does the checks and the framing, and the object it returns owns what
 * renderFrames reads. renderFrames resamples once per distinct residual angle and derives the
 * other frames of that group by whole quarter turns. Running out of memory inside either try block
 * comes back as an error, not an exception.
 */
#include "imageops/rotation_series/rotation_series.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "core/alpha.h"
#include "core/image_limits.h"
#include "core/translation.h"
#include "imageops/rotate/framed_picture.h"
#include "imageops/rotate/quarter_turns.h"
#include "imageops/rotate/rotate_float_image.h"
#include "imageops/rotate/split_rotation_angle.h"
#include "imageops/rotation_series/series_layout.h"

namespace pict {
namespace {

Error OutOfMemory() {
  return MakeError(
      ErrorCode::TooLarge,
      Tr("Message", "There is not enough memory for the frames of the rotation series."));
}

}  // namespace

Result<RotationSeries> RotationSeries::Prepare(const Bitmap32& image, unsigned workers) {
  PICT_TRY(CheckImageSize(image.width, image.height));
  if (image.pixelCount() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
    return MakeError(ErrorCode::InvalidArgument, "The picture's pixels do not match its size.");
  }
  const SeriesCanvas layout = RotationSeriesCanvas(image.width, image.height);
  // The side is still 64-bit here; it has to pass this check before it is narrowed to int32_t for
  // the constructor.
  if (Status fits = CheckImageSize(layout.side, layout.side); !fits.ok()) {
    return MakeError(
        fits.error().code,
        Substitute(Tr("Message", "The frames of the rotation series would not fit: %1"),
                   {fits.error().message}));
  }
  const PixelWord fill = image.at(0, 0);
  try {
    Result<FloatImage> source = BuildFramedPicture(image, fill, workers);
    PICT_TRY(source);
    std::optional<PremultipliedFrame> premultiplied;
    if (HasTransparency(image)) {
      Result<PremultipliedFrame> built = BuildPremultipliedFrame(image, fill, workers);
      PICT_TRY(built);
      premultiplied = std::move(built).value();
    }
    return RotationSeries(std::move(source.value()), std::move(premultiplied),
                          static_cast<int32_t>(layout.side), fill, workers);
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

Status RotationSeries::renderFrames(std::span<const uint32_t> angles, const FrameSink& sink) const {
  // The angles of each residual turn, in the order the residuals first appear.
  struct Group {
    long double residualRadians;
    std::vector<std::pair<uint32_t, int32_t>> anglesAndQuarterTurns;
  };
  std::vector<Group> groups;
  for (uint32_t degrees : angles) {
    const RotationSplit split = SplitRotationAngle(degrees);
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      // Exact comparison works because whole degrees reduce without rounding: 60 and 150 both
      // leave 60, hence the same residual of -30 degrees, with 1 and 2 quarter turns.
      return g.residualRadians == split.residualRadians;
    });
    if (group == groups.end()) group = groups.insert(groups.end(), {split.residualRadians, {}});
    group->anglesAndQuarterTurns.emplace_back(degrees, split.quarterTurns);
  }
  try {
    Bitmap32 canvas(side(), side());
    for (Group& group : groups) {
      // Zero quarter turns are asked for, so the canvas holds only the residual turn. The next
      // group overwrites it, so a sink must copy a frame it wants to keep.
      PICT_TRY(RotateFloatImage(source_, side(), side(), group.residualRadians, 0, fill_, canvas,
                                workers_, {}, premultiplied_ ? &*premultiplied_ : nullptr));
      std::sort(group.anglesAndQuarterTurns.begin(), group.anglesAndQuarterTurns.end());
      for (const auto& [degrees, quarterTurns] : group.anglesAndQuarterTurns) {
        if (quarterTurns == 0) {
          PICT_TRY(sink(degrees, canvas));
        } else {
          // Turns a copy, since later angles of the group still need the canvas: 330 degrees has 0
          // quarter turns and comes after 60, 150 and 240.
          PICT_TRY(sink(degrees, TurnByQuarters(Bitmap32(canvas), quarterTurns)));
        }
      }
    }
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
  return Status::Ok();
}

}  // namespace pict
