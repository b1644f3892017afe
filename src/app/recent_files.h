#pragma once
// The pictures this program opened and saved, kept in the desktop's shared list of recent
// files, so that the desktop's own "Recent" shows them too. The program keeps no list of its
// own: File > Open Recent reads this one as it opens. A list that cannot be read or that is not
// well formed is left as it is, and nothing is recorded in it.

#include <cstddef>
#include <string>
#include <vector>

namespace pict {

// How many pictures Open Recent lists.
inline constexpr size_t kRecentMenuLength = 10;

// $XDG_DATA_HOME/recently-used.xbel, ~/.local/share/recently-used.xbel without it; empty when
// neither names an absolute folder.
std::string DesktopRecentListPath();

// The MIME type the list records for a picture, by its name's extension.
std::string PictureMimeType(const std::string& path);

// An item's text in Open Recent: "&1 ~/Pictures/sunset.bmp", the home folder shortened to ~ and
// an & of the name doubled so that it is shown, not taken for the item's key.
std::string RecentMenuText(size_t index, const std::string& path);

class RecentFiles {
 public:
  // `listPath` empty: nothing is kept, as in tests that are not about this list.
  explicit RecentFiles(std::string listPath = {}) : listPath_(std::move(listPath)) {}

  // Records that the picture at `path` was opened or saved, now.
  void recordUse(const std::string& path) const;
  // The pictures to list, newest first.
  std::vector<std::string> menuFiles() const;
  // Takes `path` off the list.
  void forget(const std::string& path) const;

 private:
  std::string listPath_;
};

}  // namespace pict
