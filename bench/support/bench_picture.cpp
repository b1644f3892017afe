/*
 * Joins the program's file access to its picture decoder and BMP encoder for the benchmarks,
 * passing on the error of whichever step fails first.
 */
#include "support/bench_picture.h"

#include <fstream>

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

Status WriteBmp24(const std::string& path, const Bitmap32& image) {
  // Encoding comes before the file is opened, so a failed encode leaves an existing file
  // untouched.
  auto encoded = EncodeBmp(image, 24);
  if (!encoded.ok()) return encoded.error();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(encoded->bytes.data()),
             static_cast<std::streamsize>(encoded->bytes.size()));
  file.close();
  // Closing flushes the buffer first, so this one test covers a failed open, write or flush.
  if (!file) return MakeError(ErrorCode::Io, "Cannot write the file.");
  return Status::Ok();
}

}  // namespace pict::bench
