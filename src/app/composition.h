#pragma once
// One file put together from several: the animated GIF, the multiple-image icon, the icon
// library and the animated cursor, behind one interface that both the menu commands and the
// batch tool drive. Each input is read whole and handed to its writer; nothing is written until
// the caller writes what finish returns.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/result.h"
#include "formats/ani/animated_cursor_writer.h"
#include "formats/gif/animated_gif_writer.h"

namespace pict {

class Composition {
 public:
  virtual ~Composition() = default;
  // Reads the file at `path` and adds it. The error says why, without naming the file.
  Status addFile(const std::string& path);
  // Adds a file's bytes; `path` gives the icon library its names.
  virtual Status add(const std::string& path, std::span<const uint8_t> bytes) = 0;
  virtual Result<std::vector<uint8_t>> finish() = 0;
};

// Frames are pictures of any format Open reads; `gifBackground` paints a GIF frame's screen.
std::unique_ptr<Composition> ComposeAnimatedGif(const AnimatedGifOptions& options,
                                                PixelWord gifBackground);
std::unique_ptr<Composition> ComposeMultiIcon();
std::unique_ptr<Composition> ComposeIconLibrary();
std::unique_ptr<Composition> ComposeAnimatedCursor(const AnimatedCursorOptions& options);

}  // namespace pict
