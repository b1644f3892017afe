#include "document/checkerboard.h"

namespace pict {

void ShowRowOverChecker(uint32_t* row, int32_t count, int32_t x, int32_t y) {
  for (int32_t i = 0; i < count; ++i)
    if (!IsOpaque(row[i])) row[i] = ComposeOverOpaque(row[i], CheckerAt(x + i, y));
}

}  // namespace pict
