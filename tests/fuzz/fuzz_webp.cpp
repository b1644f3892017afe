/*
 * Decodes each input as WebP, aborting on a misshapen picture or an error without a message.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/reader_entry_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pict::fuzz::RunWebp({data, size});
  return 0;
}
