#include "app/rotation_series_writer.h"

#include "core/bitmap_header.h"
#include "core/byte_writer.h"
#include "core/file_io.h"
#include "imageops/rotation_series/rotation_series.h"
#include "imageops/rotation_series/series_layout.h"

namespace pict {
namespace {

constexpr uint32_t kHeadersSize = kBitmapFileHeaderSize + 40;  // file header + BITMAPINFOHEADER

}  // namespace

std::vector<uint8_t> EncodeRotationFrame(const Bitmap32& frame) {
  const size_t width = static_cast<size_t>(frame.width);
  const size_t rowBytes = (3 * width + 3) / 4 * 4;
  const auto imageSize = static_cast<uint32_t>(rowBytes * static_cast<size_t>(frame.height));
  std::vector<uint8_t> file;
  file.reserve(kHeadersSize + imageSize);
  ByteWriter out(file);
  const BitmapFileHeader fileHeader;
  out.u16(fileHeader.bfType);
  out.u32(kHeadersSize + imageSize);
  out.u16(0);
  out.u16(0);
  out.u32(kHeadersSize);
  BitmapInfoHeader info = MakeHeader32(frame.width, frame.height);
  info.biBitCount = 24;
  info.biSizeImage = imageSize;
  out.u32(info.biSize);
  out.s32(info.biWidth);
  out.s32(info.biHeight);
  out.u16(info.biPlanes);
  out.u16(info.biBitCount);
  out.u32(info.biCompression);
  out.u32(info.biSizeImage);
  out.s32(info.biXPelsPerMeter);
  out.s32(info.biYPelsPerMeter);
  out.u32(info.biClrUsed);
  out.u32(info.biClrImportant);
  for (int32_t row = 0; row < frame.height; ++row) {
    const uint32_t* p = frame.pixels.data() + static_cast<size_t>(row) * width;
    for (size_t x = 0; x < width; ++x) {
      out.u8(BlueOf(p[x]));
      out.u8(GreenOf(p[x]));
      out.u8(RedOf(p[x]));
    }
    out.fill(rowBytes - 3 * width, 0);
  }
  return file;
}

Result<RotationSeriesReport> WriteRotationSeries(const Bitmap32& image, int32_t step,
                                                 const std::string& chosenPath, unsigned workers) {
  Result<RotationSeries> series = RotationSeries::Prepare(image, workers);
  PICT_TRY(series);
  RotationSeriesReport report;
  for (uint32_t degrees : RotationSeriesAngles(step)) {
    Result<Bitmap32> frame = series->frame(degrees);
    PICT_TRY(frame);
    const std::string path = RotationSeriesFileName(chosenPath, degrees);
    const Status written = WriteFileAtomically(path, EncodeRotationFrame(frame.value()));
    if (written.ok()) {
      report.writtenFiles.push_back(path);
    } else {
      report.failedFiles.push_back(written.error());
    }
  }
  return report;
}

}  // namespace pict
