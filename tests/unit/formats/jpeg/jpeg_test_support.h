#pragma once
// What the JPEG tests share: test pictures, PNM files for the command-line codecs, running those
// tools, and the PSNR of a decoded picture against its source.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/bitmap32.h"

namespace pict::testing {

// Smooth gradients with a seeded speckle and a few hard edges: photo-like enough that every
// coefficient position and every symbol kind occurs.
Bitmap32 TestPicture(int32_t width, int32_t height, uint32_t seed);
// Gentle colour gradients and waves only, which even 2 x 2 chroma sampling keeps well.
Bitmap32 SmoothPicture(int32_t width, int32_t height);

// A fresh folder under the system's temporary folder, removed with its files on destruction.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::string& path, std::span<const uint8_t> bytes);
std::vector<uint8_t> ReadBytes(const std::string& path);

// Binary PPM (P6) of a picture; PGM (P5) of its values when `grey` (the red channel is used).
void WritePnm(const std::string& path, const Bitmap32& image, bool grey = false);
// Reads P6 or P5 (grey values become equal R, G, B); an empty bitmap when it is neither.
Bitmap32 ReadPnm(const std::string& path);


// DCT coefficient (u horizontal, v vertical frequency) of 64 samples in row order, by the
// definition of the transform (T.81 A.3.3) in extended precision.
long double DefinedDctCoefficient(const std::array<int32_t, 64>& samples, int u, int v);

// Peak signal-to-noise ratio over the R, G and B samples of two equally sized pictures.
double Psnr(const Bitmap32& a, const Bitmap32& b);

}  // namespace pict::testing
