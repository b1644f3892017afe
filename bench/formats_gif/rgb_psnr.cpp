// PSNR in dB between two raw RGB files of the same size (8 bits per channel), or "inf" when
// they are equal.
//
//   formats_gif_psnr a.rgb b.rgb

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s a.rgb b.rgb\n", argv[0]);
    return 2;
  }
  auto read = [](const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
  };
  const auto a = read(argv[1]);
  const auto b = read(argv[2]);
  if (a.size() != b.size() || a.empty()) {
    std::fprintf(stderr, "the files differ in size\n");
    return 1;
  }
  double squares = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double d = static_cast<double>(a[i]) - static_cast<double>(b[i]);
    squares += d * d;
  }
  if (squares == 0) {
    std::printf("inf\n");
  } else {
    std::printf("%.2f\n", 10 * std::log10(255.0 * 255.0 * static_cast<double>(a.size()) / squares));
  }
  return 0;
}
