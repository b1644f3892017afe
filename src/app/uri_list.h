#pragma once
// The list of files that a file manager puts on the clipboard when a file is copied:
// text/uri-list (one URI a line, lines ending in CR LF, '#' starting a comment), and GNOME's
// x-special/gnome-copied-files, the same list after a line "copy" or "cut".

#include <optional>
#include <string>
#include <string_view>

namespace pict {

inline constexpr std::string_view kUriListMimeType = "text/uri-list";
inline constexpr std::string_view kGnomeCopiedFilesMimeType = "x-special/gnome-copied-files";

// The path of the first file:// URI of `list` that names a file on this machine; nullopt when
// there is none (only other hosts' files, web addresses, or no URI at all).
std::optional<std::string> FirstLocalFileOfUriList(std::string_view list);

}  // namespace pict
