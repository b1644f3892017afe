#pragma once
// The desktop's shared list of recently used files (recently-used.xbel, the freedesktop
// bookmark format), read and edited as text. Every program on the desktop writes the same file,
// so an edit changes only the bookmark of the file it records and leaves every other byte as it
// was; a text that is not a well-formed list of that kind is never edited, so that a list this
// program cannot read is not lost to it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pict {

// How the program names itself in the list, and how the desktop starts it for a file.
inline constexpr std::string_view kRecentApplication = "Pictorine";
inline constexpr std::string_view kRecentApplicationExec = "'pictorine %u'";

// A file this program opened or saved.
struct RecentUse {
  std::string path;      // absolute
  std::string mimeType;  // "image/png"
  std::string time;      // UTC, as the list writes it: "2027-01-04T03:30:00.000000Z"
};

// The list with `use` recorded: the file's bookmark, made if there is none, is marked as
// modified and visited at its time, and carries this program's application entry with the time
// and one more use. An empty text is a list that does not exist yet. Nothing when the text is
// not a list that can be edited safely.
std::optional<std::string> WithRecentUse(std::string_view xbel, const RecentUse& use);

// The list without this program's entry for `path`; a bookmark that no other program shares
// goes with it. Nothing when the text is not a list that can be edited safely, or holds no such
// entry.
std::optional<std::string> WithoutRecentFile(std::string_view xbel, const std::string& path);

// The local files this program used, newest first, at most `limit`. Nothing for a text that is
// not a well-formed list; an empty text is an empty list.
std::optional<std::vector<std::string>> OurRecentFiles(std::string_view xbel, size_t limit);

// "file:///home/me/a%20b.png" for "/home/me/a b.png", and back; nothing for a URI that names no
// local file.
std::string FileUri(std::string_view path);
std::optional<std::string> PathOfFileUri(std::string_view uri);

}  // namespace pict
