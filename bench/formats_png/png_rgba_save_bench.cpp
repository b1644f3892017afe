// The PNG save of a picture with alpha, as a Google Benchmark: EncodePng on a 12-megapixel RGBA
// photo, and the same photo opaque beside it. The RGBA picture comes as raw bytes (red, green,
// blue, alpha, rows from the top), so that it is the very picture the peer tools are given;
// run_rgba_save.sh makes it with ImageMagick and times vips pngsave on it.
//
//   png_rgba_save_bench --rgba=FILE --size=WIDTHxHEIGHT [benchmark options]

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/alpha.h"
#include "core/file_io.h"
#include "formats/png/png_writer.h"

namespace {

pict::Bitmap32 FromRawRgba(const pict::ByteBuffer& raw, int32_t width, int32_t height) {
  pict::Bitmap32 picture(width, height);
  const uint8_t* p = raw.data();
  for (int32_t y = 0; y < height; ++y) {
    for (uint32_t& word : picture.row(y)) {
      word = pict::MakePixelWithAlpha(p[0], p[1], p[2], p[3]);
      p += 4;
    }
  }
  return picture;
}

void EncodeOnce(benchmark::State& state, const pict::Bitmap32& picture) {
  size_t bytes = 0;
  for (auto _ : state) {
    auto encoded = pict::EncodePng(picture);
    if (!encoded.ok()) {
      state.SkipWithError(encoded.error().message.c_str());
      return;
    }
    bytes = encoded->bytes.size();
    benchmark::DoNotOptimize(encoded->bytes.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["Mpixel_per_s"] =
      benchmark::Counter(static_cast<double>(picture.pixelCount()) / 1e6,
                         benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

int main(int argc, char** argv) {
  std::string rgbaPath;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--rgba=")) {
      rgbaPath = std::string(arg.substr(7));
    } else if (arg.starts_with("--size=")) {
      std::sscanf(argv[i] + 7, "%dx%d", &width, &height);
    } else {
      rest.push_back(argv[i]);
    }
  }
  auto raw = pict::ReadWholeFile(rgbaPath);
  if (rgbaPath.empty() || width <= 0 || height <= 0 || !raw.ok() ||
      raw->size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    std::fprintf(stderr, "usage: %s --rgba=FILE --size=WIDTHxHEIGHT (raw RGBA of that size)\n",
                 argv[0]);
    return 2;
  }
  const pict::Bitmap32 rgba = FromRawRgba(*raw, width, height);
  pict::Bitmap32 opaque = rgba;
  for (uint32_t& word : opaque.pixels) word = pict::WithAlpha(word, 255);
  benchmark::RegisterBenchmark("EncodePng/rgba", EncodeOnce, rgba)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("EncodePng/opaque", EncodeOnce, opaque)
      ->Unit(benchmark::kMillisecond);
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
