#pragma once
// A PNG file's facts from its chunk list: the header, the palette's length and every critical
// chunk's checksum, with no image data inflated.

#include <cstdint>
#include <optional>
#include <span>

#include "formats/header_facts.h"

namespace pict {

// Settled for a grey or truecolour file without a transparency chunk, or a palette file whose
// palette has exactly an entry for every index its bit depth can write, when the chunk list runs
// whole from the header to the end chunk in the order PNG requires and each critical chunk's
// checksum holds. A file that may hold alpha, or an index past its palette, is judged by
// decoding it.
std::optional<HeaderFacts> PngHeaderFacts(std::span<const uint8_t> file);

}  // namespace pict
