#pragma once
// Our own BMP reader: every pixel size from 1 to 32 bits, RLE4 and RLE8, colour masks, both
// row orders, and the OS/2 and Windows header versions.

#include <cstdint>
#include <optional>
#include <span>

#include "core/result.h"
#include "formats/dib/dib_reader.h"
#include "formats/header_facts.h"
#include "formats/picture_size.h"

namespace pict {

using BmpPicture = DibPicture;

// Decodes a whole BMP file. Palette indices beyond the file's colour table show black; the
// alpha byte of every output pixel is 0 whatever the file stores there. Refusals of the picture
// after the file header are worded by `wording`.
Result<BmpPicture> DecodeBmp(std::span<const uint8_t> bytes,
                             const DibWording& wording = kBmpFileWording);

// The file header, then the DIB's headers, as DecodeBmp reads them; the layout's pixel offset
// counts from the end of the file header.
Result<BmpLayout> ReadBmpLayout(std::span<const uint8_t> bytes,
                                const DibWording& wording = kBmpFileWording);

// The size DecodeBmp would give, from the headers alone; nothing for headers it would refuse.
std::optional<PictureSize> BmpPictureSize(std::span<const uint8_t> bytes);

// Settled for an uncompressed file that holds all its rows and has no alpha mask; a
// run-length file is whole only once its codes have been followed. `head` is the start of a
// file of `fileSize` bytes, long enough for its headers and colour table: the rows need not be
// read to be known to be there.
std::optional<HeaderFacts> BmpHeaderFacts(std::span<const uint8_t> head, uint64_t fileSize);

}  // namespace pict
