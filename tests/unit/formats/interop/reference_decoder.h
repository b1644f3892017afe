#pragma once
// Independent decoders for the interoperability tests: a shell command that writes a PNM
// picture to its output (netpbm, djpeg, ImageMagick), read back into a Bitmap32.

#include <optional>
#include <string>
#include <vector>

#include "core/bitmap32.h"
#include "support/external_tool.h"

namespace pict::testing {

// Runs `command` (its output a PBM, PGM or PPM picture) and returns the picture with every
// sample scaled to 8 bits, or nothing when the command fails or writes something else.
std::optional<Bitmap32> DecodeWithCommand(const std::string& command);

// The files of a class ("valid", "quirky", "malformed") of the foreign corpus whose path
// starts with `folder`, as full paths; empty when the corpus is not there.
std::vector<std::string> CorpusFiles(const std::string& folder, const std::string& fileClass);

// The largest difference of one colour channel between two pictures of the same size.
int MaxChannelDifference(const Bitmap32& a, const Bitmap32& b);

// Single-quotes a path for the shell.
std::string ShellQuote(const std::string& text);

}  // namespace pict::testing
