/*
 * Turns rows of 32-bit pixels into padded rows of 24, 32, 8, 4 or 1 bits per pixel. Each public
 * packer supplies only the loop for one row; ForEachRow works out the row size, limits the row
 * count to what both buffers hold, clears the bytes the loop leaves alone and spreads the rows
 * over worker threads. The packers below 8 bits depend on that clearing, since they or their bits
 * into the output.
 */
#include "formats/dib/row_packers.h"

#include <algorithm>

#include "core/alpha.h"
#include "core/parallel.h"

namespace pict {
namespace {

// Runs packRow(sourceRow, destinationRow) for every row both buffers hold, in parallel bands,
// after zeroing what the packer does not overwrite, so that padding and unused bits read 0:
// at 8 bits and more it stores every pixel's bytes, below it ors bits into zeroed bytes.
template <class PackRow>
void ForEachRow(int32_t width, int32_t height, std::span<const uint32_t> source,
                std::span<uint8_t> destination, int bitsPerPixel, PackRow packRow) {
  // Beyond skipping empty pictures, this keeps w and rowBytes above 0, as both are divisors below.
  if (width <= 0 || height <= 0) return;
  const size_t w = static_cast<size_t>(width);
  const size_t rowBytes = PackedRowBytes(width, bitsPerPixel);
  // At 24 bits, 3 pixels fill 9 of the row's 12 bytes, so 3 are zeroed; at 4 bits this is 0 and
  // the whole row is zeroed.
  const size_t overwritten = bitsPerPixel >= 8 ? w * static_cast<size_t>(bitsPerPixel) / 8 : 0;
  const size_t rows =
      std::min({static_cast<size_t>(height), source.size() / w, destination.size() / rowBytes});
  // Packing a pixel costs about an eighth of a cost unit; past eight threads the memory, not
  // the arithmetic, sets the pace.
  const unsigned workers = std::min(WorkerCount(), 8u);
  // Bands need no locking: each row reads and writes only its own stretch of the two buffers.
  ForEachRowBlock(static_cast<int32_t>(rows), width / 8, workers, [&](int32_t first, int32_t end) {
    for (size_t row = static_cast<size_t>(first); row < static_cast<size_t>(end); ++row) {
      uint8_t* out = destination.data() + row * rowBytes;
      std::fill(out + overwritten, out + rowBytes, uint8_t{0});
      packRow(source.data() + row * w, out);
    }
  });
}

}  // namespace

void PackRows24(int32_t width, int32_t height, std::span<const uint32_t> source,
                std::span<uint8_t> destination) {
  // Computed before ForEachRow turns down a negative width, which would otherwise become a huge
  // size_t here.
  const size_t w = static_cast<size_t>(std::max(width, 0));
  ForEachRow(width, height, source, destination, 24, [w](const uint32_t* in, uint8_t* out) {
    for (size_t x = 0; x < w; ++x) {
      out[3 * x] = static_cast<uint8_t>(BlueOf(in[x]));
      out[3 * x + 1] = static_cast<uint8_t>(GreenOf(in[x]));
      out[3 * x + 2] = static_cast<uint8_t>(RedOf(in[x]));
    }
  });
}

void PackRows32WithAlpha(int32_t width, int32_t height, std::span<const uint32_t> source,
                         std::span<uint8_t> destination) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  ForEachRow(width, height, source, destination, 32, [w](const uint32_t* in, uint8_t* out) {
    for (size_t x = 0; x < w; ++x) {
      out[4 * x] = static_cast<uint8_t>(BlueOf(in[x]));
      out[4 * x + 1] = static_cast<uint8_t>(GreenOf(in[x]));
      out[4 * x + 2] = static_cast<uint8_t>(RedOf(in[x]));
      out[4 * x + 3] = static_cast<uint8_t>(AlphaOf(in[x]));
    }
  });
}

void PackRows8(int32_t width, int32_t height, std::span<const uint32_t> source,
               const LookupPalette& lookup, std::span<uint8_t> destination) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  // The worker threads share this one lookup, so nearestIndex has to allow concurrent calls.
  ForEachRow(width, height, source, destination, 8, [&](const uint32_t* in, uint8_t* out) {
    for (size_t x = 0; x < w; ++x) out[x] = lookup.nearestIndex(in[x]);
  });
}

void PackRows4(int32_t width, int32_t height, std::span<const uint32_t> source,
               const LookupPalette& lookup, std::span<uint8_t> destination) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  ForEachRow(width, height, source, destination, 4, [&](const uint32_t* in, uint8_t* out) {
    for (size_t x = 0; x < w; ++x) {
      // Without the mask, an index above 15 in a right-hand pixel would spill into its left
      // neighbour's nibble.
      const uint8_t index = lookup.nearestIndex(in[x]) & 0x0Fu;
      out[x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
  });
}

void PackRows1(int32_t width, int32_t height, std::span<const uint32_t> source,
               const LookupPalette& lookup, std::span<uint8_t> destination) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  ForEachRow(width, height, source, destination, 1, [&](const uint32_t* in, uint8_t* out) {
    for (size_t x = 0; x < w; ++x) {
      const uint8_t bit = lookup.nearestIndex(in[x]) & 0x01u;
      // Pixel 0 shifts by 7 and pixel 7 by 0; pixel 8 starts the next byte at 7 again.
      out[x / 8] |= static_cast<uint8_t>(bit << (7 - x % 8));
    }
  });
}

}  // namespace pict
