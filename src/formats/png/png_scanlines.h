#pragma once
// The scanlines of a PNG file made from a picture's rows: each a filter byte, then the row's
// samples (palette indices, red, green and blue, or those and alpha), unfiltered or predicted
// from the samples to the left and above (Paeth). Any band of rows can be made on its own, so
// that several threads can make the bands of one file at once.

#include <cstddef>
#include <cstdint>

#include "core/bitmap32.h"
#include "formats/png/png_colour_index.h"

namespace pict {

// What the rows of a file hold.
enum class PngRowLayout { Palette, Rgb, Rgba };

size_t PngBytesPerPixel(PngRowLayout layout);

// The filter types a scanline's first byte names; these two are the ones the writer uses.
enum class PngRowFilter : uint8_t { None = 0, Paeth = 4 };

class PngScanlines {
 public:
  // The file's rows are the picture's rows from `top` down; its first row has zeros above it.
  // `palette` is given exactly for the palette layout and must outlive this object.
  PngScanlines(const Bitmap32& image, int32_t top, PngRowLayout layout,
               const PngColourIndex* palette, PngRowFilter filter);

  size_t scanlineBytes() const { return 1 + rowBytes_; }
  // The bytes of working memory that `write` takes: two rows of samples.
  size_t scratchBytes() const { return 2 * rowBytes_; }
  // Writes the scanlines of the file's rows [first, end), one after another, to `out`.
  void write(int32_t first, int32_t end, uint8_t* out, uint8_t* scratch) const;

 private:
  void samplesOf(int32_t fileRow, uint8_t* out) const;

  const Bitmap32& image_;
  int32_t top_;
  PngRowLayout layout_;
  const PngColourIndex* palette_;
  PngRowFilter filter_;
  size_t bytesPerPixel_;
  size_t rowBytes_;
};

}  // namespace pict
