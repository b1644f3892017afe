#pragma once
// Where a file chooser starts when the program names no folder: the folder of the file last
// chosen in this run, otherwise the user's Pictures folder as the desktop's user-dirs settings
// name it (the folder `xdg-user-dir PICTURES` prints).

#include <optional>
#include <string>
#include <string_view>

namespace pict {

// The XDG_PICTURES_DIR line of a user-dirs.dirs text, "$HOME/..." expanded with `home`; nothing
// when the text has no such line or the line is not of the two forms the format allows.
std::optional<std::string> PicturesFolderInUserDirs(std::string_view userDirs,
                                                    const std::string& home);

// The Pictures folder from $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default) when it
// names one that exists, else ~/Pictures if it exists, else the home folder itself.
std::string UserPicturesFolder();

class ChooserStartFolder {
 public:
  std::string folder() const;
  // A file was chosen: later choosers start in its folder.
  void remember(const std::string& chosenPath);

 private:
  std::string last_;
};

}  // namespace pict
