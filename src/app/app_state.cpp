/*
 * Sets up the starting palette and a row of dashes, four white pixels then four black, spanning
 * the work area.
 */
#include "app/app_state.h"

#include <algorithm>

namespace pict {

const std::array<ColorRef, 18> kDefaultPaletteColors = {
    0x000000, 0x808080, 0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x004080, 0xFFFFFF,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0x4080FF, 0xFFFFFF, 0x000000,
};

AppState::AppState(const ScreenMetrics& m) : metrics(m), paletteColors(kDefaultPaletteColors) {
  constexpr size_t kBlock = 8;
  // Rounds up to whole blocks: 1001 pixels give 126 blocks, or 1008 entries. A negative width
  // counts as zero.
  const size_t blocks = (static_cast<size_t>(std::max(m.workArea.width, 0)) + kBlock - 1) / kBlock;
  dashRow.assign(blocks * kBlock, 0);
  for (size_t b = 0; b < blocks; ++b)
    for (size_t i = 0; i < kBlock / 2; ++i) dashRow[b * kBlock + i] = 0x00FFFFFF;
}

}  // namespace pict
