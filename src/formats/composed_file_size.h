#pragma once
// The size budget of the files the composers write. An icon may point many directory entries
// at one image, so a small input can describe an enormous output; the composers add up what
// they would write, in 64 bits, before they copy anything.

#include <cstdint>
#include <string_view>

#include "core/file_io.h"
#include "core/result.h"
#include "core/translation.h"

namespace pict {

// The most a composer writes. It is less than the program reads back from a file, so that
// everything it makes can be opened again, and a composer's output (held whole before it is
// written) stays well below the memory of the pictures it was made from.
constexpr uint64_t kMaxComposedFileBytes = uint64_t{512} << 20;
static_assert(kMaxComposedFileBytes <= kMaxReadFileBytes);

// Ok when `bytes` fit the budget; otherwise `refusal`, a text marked for the catalogues with
// the size as %1 and the budget as %2.
Status CheckComposedFileSize(const char* refusal, uint64_t bytes);

}  // namespace pict
