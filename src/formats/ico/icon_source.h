#pragma once
// An icon or cursor file from outside that a composer takes apart: its directory, checked
// against the file's length and against the type the composer needs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"
#include "formats/ico/icon_directory.h"

namespace pict {

// The directory of `file`, refused as ParseIconDirectory refuses it, and also when the file is
// a cursor where an icon is wanted or the other way round.
Result<IconDirectory> ParseIconSource(std::span<const uint8_t> file, IconFileType wanted);

// The images of a directory, each once: entries that point at the same bytes (the same offset
// and size) share one image. Images are numbered from 0 in the order entries first use them.
struct SharedImages {
  std::vector<size_t> imageOf;     // for each entry, its image
  std::vector<size_t> firstEntry;  // for each image, the first entry that points at it
  uint64_t bytes = 0;              // the images' sizes, each counted once
};
SharedImages FindSharedImages(const IconDirectory& directory);

}  // namespace pict
