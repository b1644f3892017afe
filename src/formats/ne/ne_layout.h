#pragma once
// The parts of an NE module of icons that the icon library's writer lays out and its reader
// follows: where the DOS header points at the NE header, the NE header's resource-table field,
// and the resource table's types, entries and numbering.

#include <cstddef>
#include <cstdint>

namespace pict::ne {

inline constexpr uint32_t kNewHeaderPointerAt = 0x3C;  // in the DOS header
inline constexpr uint32_t kResourceTableField = 0x24;  // from the NE header's start
inline constexpr uint32_t kResourceEntrySize = 12;
inline constexpr uint16_t kGroupIconType = 0x800E;
inline constexpr uint16_t kIconType = 0x8003;
inline constexpr uint16_t kIdIsNumber = 0x8000;  // a resource named by number, not by string
inline constexpr uint32_t kMaxShift = 15;        // the alignment shift of resource offsets
inline constexpr uint32_t kGroupEntrySize = 14;  // a group icon's directory entry

}  // namespace pict::ne
