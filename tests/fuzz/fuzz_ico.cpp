#include <cstddef>
#include <cstdint>

#include "fuzz/reader_entry_points.h"

// Icon directories, and the packed DIBs of their images (the clipboard's form too).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pict::fuzz::RunIconDirectory({data, size});
  pict::fuzz::RunDib({data, size});
  return 0;
}
