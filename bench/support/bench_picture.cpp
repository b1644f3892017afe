/*
 * Reads, alters and writes bitmaps through the program's own codecs. A step that fails hands its
 * error back to the caller, and nothing is printed here. GiveTransparency works in place and
 * refuses an unknown mode before it changes a pixel.
 */
#include "support/bench_picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/alpha.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/load_picture.h"

namespace pict::bench {

std::string DefaultPhoto() {
  return PICTORINE_BENCH_PHOTO;
}

Result<Bitmap32> ReadPicture(const std::string& path) {
  auto bytes = ReadWholeFile(path);
  if (!bytes.ok()) return bytes.error();
  // A GIF's screen is painted white where its first image leaves it uncovered.
  auto picture = LoadPicture(bytes.value(), 0x00FFFFFFu);
  if (!picture.ok()) return picture.error();
  return std::move(picture->pixels);
}

bool GiveTransparency(Bitmap32& picture, const std::string& mode) {
  if (mode == "opaque") return true;
  if (mode == "translucent") {
    for (auto& p : picture.pixels) p = WithAlpha(p, 200);
    return true;
  }
  if (mode != "cutout") return false;
  const double a = picture.width / 2.0, b = picture.height / 2.0;
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = 0; x < picture.width; ++x) {
      // The 0.5 measures from pixel centres: at width 4, x = 0 gives dx = -0.75 and x = 3 gives
      // 0.75, so both sides match.
      const double dx = (x + 0.5 - a) / a, dy = (y + 0.5 - b) / b;
      // How far outside the ellipse, roughly in pixels.
      const double outside = (std::sqrt(dx * dx + dy * dy) - 1.0) * std::min(a, b);
      // Full on the ellipse and inside it, zero from two pixels out; one pixel out gives 0.5,
      // stored as 128.
      const double alpha = std::clamp(1.0 - outside / 2.0, 0.0, 1.0);
      PixelWord& p = picture.at(x, y);
      p = WithAlpha(p, static_cast<uint32_t>(std::lround(255 * alpha)));
    }
  return true;
}

Status WriteBmp24(const std::string& path, const Bitmap32& image) {
  auto encoded = EncodeBmp(image, 24);
  if (!encoded.ok()) return encoded.error();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(encoded->bytes.data()),
             static_cast<std::streamsize>(encoded->bytes.size()));
  // Closing flushes the buffer first, so the test below also catches a late write error.
  file.close();
  if (!file) return MakeError(ErrorCode::Io, "Cannot write the file.");
  return Status::Ok();
}

}  // namespace pict::bench
