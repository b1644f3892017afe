#include <cstddef>
#include <cstdint>

#include "fuzz/reader_entry_points.h"

// Icon directories, the packed DIBs of their images (the clipboard's form too), the
// composers that take icons and cursors apart, and opening them as pictures.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pict::fuzz::RunIconDirectory({data, size});
  pict::fuzz::RunDib({data, size});
  pict::fuzz::RunIconComposers({data, size});
  pict::fuzz::RunLoadPicture({data, size});
  return 0;
}
