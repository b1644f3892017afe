#include <cstddef>
#include <cstdint>

#include "fuzz/reader_entry_points.h"

// The animated cursor and the icon library, read back as the window opens them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pict::fuzz::RunComposedFiles({data, size});
  pict::fuzz::RunLoadPicture({data, size});
  return 0;
}
