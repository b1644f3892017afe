#pragma once
// What the tool panel's tooltips say: each tool's name in title case, and what each option
// cell sets, in a sentence ("Line width 3", "Fill with the other colour").

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/tool_state.h"

namespace pict {

enum class OptionPanel : uint8_t;

std::string_view ToolName(ToolId tool);
std::string OptionCellTip(OptionPanel panel, uint32_t id);

}  // namespace pict
