/*
 * Finds a start folder by trying candidates from the most to the least specific.
 * ChooserStartFolder asks for its remembered folder first and turns to UserPicturesFolder when
 * that is empty or no longer a folder. UserPicturesFolder feeds the user-dirs text to
 * PicturesFolderInUserDirs, which only parses and leaves the check on disk to its caller. Nothing
 * is cached but the remembered folder, so a folder deleted during the run is noticed at the next
 * call.
 */
#include "app/chooser_start_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace pict {
namespace {

namespace fs = std::filesystem;

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

bool IsFolder(const std::string& path) {
  // The error_code overload does not throw, so an unreadable path just counts as no folder.
  std::error_code ignored;
  return !path.empty() && fs::is_directory(path, ignored);
}

// Stripping \r lets a file with CRLF line ends pass the closing-quote test.
std::string_view Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> PicturesFolderInUserDirs(std::string_view userDirs,
                                                    const std::string& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  std::optional<std::string> found;
  while (!userDirs.empty()) {
    const size_t end = userDirs.find('\n');
    const std::string_view line = Trimmed(userDirs.substr(0, end));
    // Without the npos case, end + 1 would wrap to 0 and the loop would never end.
    userDirs = end == std::string_view::npos ? std::string_view() : userDirs.substr(end + 1);
    if (!line.starts_with(kKey)) continue;
    // The value is quoted and either "$HOME/relative" or "/absolute"; the last line counts.
    std::string_view value = line.substr(kKey.size());
    // The length test comes first because a lone quote is both front and back, and size() - 2
    // would then wrap.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    if (value.starts_with("$HOME")) {
      const std::string_view rest = value.substr(5);
      // "$HOME" alone means the home folder, but "$HOMEwork" is skipped rather than glued onto the
      // home path.
      if (!rest.empty() && rest.front() != '/') continue;
      found = home + std::string(rest);
    } else if (value.starts_with('/')) {
      found = std::string(value);
    }
  }
  return found;
}

std::string UserPicturesFolder() {
  const std::string home = EnvironmentValue("HOME");
  std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
  if (configHome.empty()) configHome = home + "/.config";
  std::ifstream file(configHome + "/user-dirs.dirs");
  if (file) {
    std::ostringstream text;
    text << file.rdbuf();
    const std::optional<std::string> named = PicturesFolderInUserDirs(text.str(), home);
    if (named && IsFolder(*named)) return *named;
  }
  if (IsFolder(home + "/Pictures")) return home + "/Pictures";
  return home;
}

std::string ChooserStartFolder::folder() const {
  return IsFolder(last_) ? last_ : UserPicturesFolder();
}

void ChooserStartFolder::remember(const std::string& chosenPath) {
  // A bare file name has an empty parent path, which makes folder() fall back to the Pictures
  // folder.
  last_ = fs::path(chosenPath).parent_path().string();
}

}  // namespace pict
