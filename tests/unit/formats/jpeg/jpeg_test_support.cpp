/*
 * Makes the pictures, files and measurements the JPEG tests are built on. A generated picture goes
 * to the encoder or, through WritePnm, to an outside tool; PNM output comes back through ReadPnm,
 * and Psnr compares it with the source. The files live in a TempFolder, which must outlive the
 * commands that use them. A read that fails yields an empty result, which the caller has to check.
 */
#include "jpeg_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>

namespace pict::testing {

Bitmap32 TestPicture(int32_t width, int32_t height, uint32_t seed) {
  Bitmap32 image(width, height);
  // The engine's numbers are fixed for a seed, but the distribution may map them differently in
  // another standard library, so expected bytes must not be hard-coded from this picture.
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> speckle(-12, 12);
  auto channel = [&](double v) {
    return static_cast<uint32_t>(std::clamp(static_cast<int>(v) + speckle(random), 0, 255));
  };
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const double fx = static_cast<double>(x) / width, fy = static_cast<double>(y) / height;
      const bool edge = ((x / 5) + (y / 7)) % 4 == 0;  // hard-edged tiles
      // Each call of channel draws from the generator, so reordering these three lines or the
      // loops changes the picture.
      const uint32_t r = channel(40 + 200 * fx);
      const uint32_t g = channel(edge ? 230 : 30 + 150 * fy);
      const uint32_t b = channel(128 + 100 * std::sin(7 * fx + 5 * fy));
      image.at(x, y) = MakePixel(r, g, b);
    }
  }
  return image;
}

Bitmap32 SmoothPicture(int32_t width, int32_t height) {
  Bitmap32 image(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const double fx = (x + 0.5) / width, fy = (y + 0.5) / height;
      // Red stays within 60 to 210, green within 30 to 150 and blue within 80 to 200, so no
      // clamping is needed.
      image.at(x, y) = MakePixel(static_cast<uint32_t>(60 + 150 * fx),
                                 static_cast<uint32_t>(90 + 60 * std::sin(0.2 * x + 0.1 * y)),
                                 static_cast<uint32_t>(200 - 120 * fy));
    }
  }
  return image;
}

TempFolder::TempFolder() {
  // mkdtemp replaces the six X in place, so it needs a writable string that ends with them.
  std::string pattern = (std::filesystem::temp_directory_path() / "pictorine-jpeg-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
}
TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
  // The temporary stream closes at the end of this statement, so a command run next sees the whole
  // file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WritePnm(const std::string& path, const Bitmap32& image, bool grey) {
  std::ofstream out(path, std::ios::binary);
  out << (grey ? "P5\n" : "P6\n") << image.width << ' ' << image.height << "\n255\n";
  for (int32_t y = 0; y < image.height; ++y) {
    for (uint32_t p : image.row(y)) {
      if (grey) {
        out.put(static_cast<char>(RedOf(p)));
      } else {
        out.put(static_cast<char>(RedOf(p)));
        out.put(static_cast<char>(GreenOf(p)));
        out.put(static_cast<char>(BlueOf(p)));
      }
    }
  }
}

Bitmap32 ReadPnm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  in.get();  // the one blank after the header
  const bool grey = magic == "P5";
  if ((!grey && magic != "P6") || maximum != 255 || width <= 0 || height <= 0) return {};
  Bitmap32 image(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (uint32_t& p : image.row(y)) {
      // Past the end get() returns EOF, which the cast turns into 255; the stream's failed state
      // then makes the final return give an empty bitmap, so the loop needs no check of its own.
      const uint32_t r = static_cast<uint8_t>(in.get());
      if (grey) {
        p = MakePixel(r, r, r);
        continue;
      }
      const uint32_t g = static_cast<uint8_t>(in.get());
      const uint32_t b = static_cast<uint8_t>(in.get());
      p = MakePixel(r, g, b);
    }
  }
  return in ? image : Bitmap32{};
}

long double DefinedDctCoefficient(const std::array<int32_t, 64>& samples, int u, int v) {
  const long double pi = std::numbers::pi_v<long double>;
  auto c = [](int k) { return k == 0 ? 1 / std::sqrt(2.0L) : 1.0L; };
  long double sum = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      sum += samples[y * 8 + x] * std::cos((2 * x + 1) * u * pi / 16) *
             std::cos((2 * y + 1) * v * pi / 16);
  // For 64 samples of 8 at u = v = 0 the cosines are 1 and the sum is 512, so the result is 1/2 x
  // 512 / 4 = 64, eight times the mean.
  return c(u) * c(v) * sum / 4;
}

double Psnr(const Bitmap32& a, const Bitmap32& b) {
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    for (int shift : {16, 8, 0}) {
      const double d = static_cast<double>((a.pixels[i] >> shift) & 0xFF) -
                       static_cast<double>((b.pixels[i] >> shift) & 0xFF);
      sum += d * d;
    }
  }
  const double mse = sum / (3.0 * static_cast<double>(a.pixels.size()));
  // Identical pictures would divide by zero, so they score infinity and pass any minimum. A
  // difference of 1 in every sample gives about 48.13 dB.
  return mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace pict::testing
