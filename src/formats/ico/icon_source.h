#pragma once
// An icon or cursor file from outside that a composer takes apart: its directory, checked
// against the file's length and against the type the composer needs.

#include <cstdint>
#include <span>

#include "core/result.h"
#include "formats/ico/icon_directory.h"

namespace pict {

// The directory of `file`, refused as ParseIconDirectory refuses it, and also when the file is
// a cursor where an icon is wanted or the other way round.
Result<IconDirectory> ParseIconSource(std::span<const uint8_t> file, IconFileType wanted);

}  // namespace pict
