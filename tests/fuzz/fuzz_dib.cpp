#include <cstddef>
#include <cstdint>

#include "fuzz/reader_entry_points.h"

// The clipboard's picture as other programs hand it over: a packed DIB or a BMP file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pict::fuzz::RunClipboardDib({data, size});
  return 0;
}
