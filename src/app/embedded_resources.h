#pragma once
// The artwork of resources/ compiled into the program (tool icons, paste-mode images, canvas
// cursors), so that the headless core paints the tool panel from the same files as the window.

#include <cstdint>
#include <span>
#include <string_view>

namespace pict {

// The bytes of the resource file called `name` (e.g. "tool_00_select_rect.ico"); empty for a
// name that is not compiled in.
std::span<const uint8_t> EmbeddedResource(std::string_view name);

}  // namespace pict
