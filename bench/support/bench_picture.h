#pragma once
// Pictures for the benchmark programs, read and written by the program's own readers and
// writers, so that a timing includes the same code a user's open and save run.

#include <string>

#include "core/bitmap32.h"
#include "core/result.h"

namespace pict::bench {

// The photograph a benchmark uses when it is given none: the 12-megapixel 24-bit BMP of the
// picture corpus. Empty when the build has no corpus.
std::string DefaultPhoto();

// Reads a BMP, GIF or JPEG file as opening it in the program does. The error gives the reason
// only; the caller names the file.
Result<Bitmap32> ReadPicture(const std::string& path);

// Gives the picture transparency by `mode`: "opaque" leaves it, "cutout" makes it transparent
// outside its inscribed ellipse with a soft edge two pixels wide, as a cut-out photo is, and
// "translucent" gives every pixel alpha 200, the worst case, where no pixel of a resample takes
// the opaque path. False for any other mode.
bool GiveTransparency(Bitmap32& picture, const std::string& mode);

// Writes a 24-bit BMP file. The bytes go straight to the file, without the temporary file and
// the flush to disk of a save, as the peer tools the benchmarks compare with write theirs.
Status WriteBmp24(const std::string& path, const Bitmap32& image);

}  // namespace pict::bench
