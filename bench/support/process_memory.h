#pragma once
// What the memory benchmarks read of their own process: its resident memory, and a fingerprint
// of a picture that lets a picture be compared later without a second copy of it, which would
// count in the very figure measured.

#include <cstdint>

#include "core/bitmap32.h"

namespace pict::bench {

// VmRSS from /proc/self/status, in megabytes; -1 where it cannot be read.
long ResidentMegabytes();

// FNV-1a over the pixel words and the size.
uint64_t Fingerprint(const Bitmap32& picture);

}  // namespace pict::bench
