#pragma once
// The tool artwork decoded from the compiled-in resource files: the sixteen tool-button
// icons, the two paste-mode images and the five canvas cursors with their hot spots.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/result.h"
#include "formats/ico/icon_reader.h"
#include "platform/platform.h"
#include "tools/tool_state.h"

namespace pict {

inline constexpr size_t kPasteModeCount = 2;
inline constexpr size_t kCanvasCursorCount = 5;

// The tool icons and paste-mode images come twice: as drawn for the classic light palette and
// as drawn for a dark one, whose files are named with "_dark" before the extension.
struct Artwork {
  std::array<IconPicture, kToolCount> toolIcons;         // 16 x 16, in tool order
  std::array<IconPicture, kPasteModeCount> pasteImages;  // 35 x 23: opaque, transparent
  std::array<IconPicture, kToolCount> darkToolIcons;
  std::array<IconPicture, kPasteModeCount> darkPasteImages;
  std::array<IconPicture, kCanvasCursorCount> cursors;  // in CanvasCursor order

  const IconPicture& toolIcon(ToolId tool, bool darkPalette) const {
    return (darkPalette ? darkToolIcons : toolIcons)[static_cast<size_t>(tool)];
  }
  const IconPicture& pasteImage(size_t mode, bool darkPalette) const {
    return (darkPalette ? darkPasteImages : pasteImages)[mode];
  }
  const IconPicture& cursor(CanvasCursor c) const { return cursors[static_cast<size_t>(c)]; }
};

// Decodes every picture; refuses one that is missing or damaged, naming its file.
Result<Artwork> DecodeArtwork();

// The artwork of the program. The files are ours and a test decodes them, so a failure here is
// a build fault: it throws std::logic_error.
Artwork BuiltInArtwork();

}  // namespace pict
