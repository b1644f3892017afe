// Error diffusion to a palette. Each neighbour is clamped after every share it receives, so the
// shares must arrive in the order of the scan. Rows are kept unpacked while they receive shares,
// and only the chosen palette colours are written back. Large images are dithered by several
// threads in a wavefront that keeps that order, so the result never depends on the thread count.

#include <algorithm>
#include <array>
#include <atomic>
#include <latch>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "core/parallel.h"
#include "formats/palette/palette.h"

namespace pict {
namespace {

// Weights out of 16 for the neighbours of the pixel being mapped.
constexpr int kWeightNext = 7;        // same row, next column
constexpr int kWeightBelow = 5;       // next row, same column
constexpr int kWeightBelowRight = 3;  // next row, next column
constexpr int kWeightBelowLeft = 1;   // next row, previous column

// Columns a wavefront thread maps between two reports of its progress, and the smallest image
// worth threads at all.
constexpr size_t kWavefrontChunk = 64;
constexpr size_t kMinWavefrontPixels = size_t{1} << 18;
constexpr int kSpinsBeforeSleep = 100;

// shares[k][e + 255] is the signed share of an error e for weight k: the rounded amount
// (|e| x k + 8) / 16 with the sign of e.
struct ShareTable {
  std::array<std::array<int16_t, 511>, 8> shares{};
  constexpr ShareTable() {
    for (int k = 0; k < 8; ++k) {
      for (int e = -255; e <= 255; ++e) {
        const int amount = ((e < 0 ? -e : e) * k + 8) >> 4;
        shares[k][e + 255] = static_cast<int16_t>(e >= 0 ? amount : -amount);
      }
    }
  }
};
constexpr ShareTable kShareTable;

struct Rgb {
  int r;
  int g;
  int b;
};

int Clamp255(int v) {
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// A share moves a channel in one direction only, so clamping to 0..255 is the same as the
// separate upper bound for a positive error and lower bound for a negative one.
void Pass(Rgb& neighbour, const Rgb& error, int weight) {
  const auto& share = kShareTable.shares[weight];
  neighbour.r = Clamp255(neighbour.r + share[error.r + 255]);
  neighbour.g = Clamp255(neighbour.g + share[error.g + 255]);
  neighbour.b = Clamp255(neighbour.b + share[error.b + 255]);
}

void Unpack(const uint32_t* pixels, size_t n, Rgb* out) {
  for (size_t i = 0; i < n; ++i) {
    out[i] = {static_cast<int>(RedOf(pixels[i])), static_cast<int>(GreenOf(pixels[i])),
              static_cast<int>(BlueOf(pixels[i]))};
  }
}

// Maps columns [begin, end) of one row and passes their errors on; `next` is null on the last
// row.
void DitherColumns(Rgb* current, Rgb* next, uint32_t* out, size_t begin, size_t end, size_t w,
                   const PaletteTable& table, const LookupPalette& lookup) {
  for (size_t x = begin; x < end; ++x) {
    const Rgb& p = current[x];
    const uint32_t q = table[lookup.nearestIndex(MakePixel(
        static_cast<uint32_t>(p.r), static_cast<uint32_t>(p.g), static_cast<uint32_t>(p.b)))];
    out[x] = q;
    const Rgb error{p.r - static_cast<int>(RedOf(q)), p.g - static_cast<int>(GreenOf(q)),
                    p.b - static_cast<int>(BlueOf(q))};
    if (x + 1 < w) Pass(current[x + 1], error, kWeightNext);
    if (next) {
      Pass(next[x], error, kWeightBelow);
      if (x + 1 < w) Pass(next[x + 1], error, kWeightBelowRight);
      if (x > 0) Pass(next[x - 1], error, kWeightBelowLeft);
    }
  }
}

void DitherSerially(size_t w, size_t rows, uint32_t* pixels, const PaletteTable& table,
                    const LookupPalette& lookup) {
  std::vector<Rgb> current(w);
  std::vector<Rgb> next(w);
  Unpack(pixels, w, current.data());
  for (size_t row = 0; row < rows; ++row) {
    uint32_t* out = pixels + row * w;
    const bool hasNext = row + 1 < rows;
    if (hasNext) Unpack(out + w, w, next.data());
    DitherColumns(current.data(), hasNext ? next.data() : nullptr, out, 0, w, w, table, lookup);
    current.swap(next);
  }
}

// A wavefront over the rows: thread t maps rows t, t + n, t + 2n, ..., each running behind the
// row above it. Column c of a row is mapped only after the row above has finished column c + 2,
// so every pixel has received its three shares from above, in scan order, before the share from
// its left neighbour arrives, exactly as in the serial scan; the lag also keeps the two threads
// on disjoint pixels of the row between them. Rows live unpacked in a ring of n + 2 slots: the
// thread of row r unpacks row r + 1 into the slot last used by row r - n - 1, which that same
// thread finished before it started row r - 1.
//
// Every thread must run, or the rows after a missing one wait forever. So the helpers wait at a
// gate until all of them have started; when one cannot be, those already running leave without
// touching a pixel and this returns false, for the caller to scan serially.
bool DitherInWavefront(size_t w, size_t rows, size_t threadCount, uint32_t* pixels,
                       const PaletteTable& table, const LookupPalette& lookup) {
  const size_t slots = threadCount + 2;
  std::vector<Rgb> ring(slots * w);
  const auto slot = [&](size_t row) { return ring.data() + (row % slots) * w; };
  // progress[r]: columns of row r already mapped, published after their pixels are written.
  std::vector<std::atomic<size_t>> progress(rows);
  Unpack(pixels, w, slot(0));

  // A short spin covers the usual case of a neighbour just ahead; after that the thread sleeps
  // until the row above reports progress, leaving the core to the threads that can run.
  const auto waitFor = [&](size_t row, size_t columns) {
    size_t seen = progress[row].load(std::memory_order_acquire);
    for (int spins = 0; seen < columns; ++spins) {
      if (spins >= kSpinsBeforeSleep) progress[row].wait(seen, std::memory_order_acquire);
      seen = progress[row].load(std::memory_order_acquire);
    }
  };
  const auto runRows = [&](size_t firstRow) {
    for (size_t row = firstRow; row < rows; row += threadCount) {
      if (row > 0) waitFor(row - 1, 1);
      const bool hasNext = row + 1 < rows;
      uint32_t* out = pixels + row * w;
      if (hasNext) Unpack(out + w, w, slot(row + 1));
      for (size_t begin = 0; begin < w; begin += kWavefrontChunk) {
        const size_t end = std::min(w, begin + kWavefrontChunk);
        if (row > 0) waitFor(row - 1, std::min(w, end + 2));
        DitherColumns(slot(row), hasNext ? slot(row + 1) : nullptr, out, begin, end, w, table,
                      lookup);
        progress[row].store(end, std::memory_order_release);
        progress[row].notify_all();
      }
    }
  };
  std::latch gate(1);
  bool allStarted = false;  // written before the gate opens, read after
  std::vector<std::jthread> helpers;
  try {
    helpers.reserve(threadCount - 1);
    for (size_t t = 1; t < threadCount; ++t) {
      helpers.push_back(StartThread([&, t] {
        gate.wait();
        if (allStarted) runRows(t);
      }));
    }
    allStarted = true;
  } catch (const std::system_error&) {
    // No thread to be had (allStarted stays false).
  } catch (const std::bad_alloc&) {
    // No memory for one.
  }
  gate.count_down();
  if (allStarted) runRows(0);
  return allStarted;
}

}  // namespace

void DitherToPalette(int32_t width, int32_t height, std::span<uint32_t> pixels,
                     const PaletteTable& table, const LookupPalette& lookup) {
  DitherToPaletteWithThreads(width, height, pixels, table, lookup,
                             static_cast<int>(std::min(WorkerCount(), 8u)));
}

void DitherToPaletteWithThreads(int32_t width, int32_t height, std::span<uint32_t> pixels,
                                const PaletteTable& table, const LookupPalette& lookup,
                                int threads) {
  if (width <= 0 || height <= 0) return;
  const size_t w = static_cast<size_t>(width);
  const size_t rows = std::min(static_cast<size_t>(height), pixels.size() / w);
  if (rows == 0) return;
  // Small images are not worth the threads; very narrow ones would make them wait all the time.
  const size_t threadCount = std::min<size_t>(static_cast<size_t>(std::max(threads, 1)), rows);
  const bool wavefront =
      threadCount > 1 && w * rows >= kMinWavefrontPixels && w >= 4 * kWavefrontChunk;
  if (!wavefront || !DitherInWavefront(w, rows, threadCount, pixels.data(), table, lookup))
    DitherSerially(w, rows, pixels.data(), table, lookup);
}

}  // namespace pict
