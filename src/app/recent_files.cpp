/*
 * Reads and rewrites the desktop's shared list of recent files for File > Open Recent, and words
 * the menu's items. The RecentFiles methods each read the list afresh, pass its text to the
 * functions of recent_list.h and, for a change, write the result back whole. Nothing is cached
 * between calls. An empty optional at either step, reading or editing, means the file on disk is
 * left alone.
 */
#include "app/recent_files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "app/recent_list.h"
#include "core/file_io.h"

namespace pict {
namespace {

// Desktop lists stay far below this; a larger file is not read.
constexpr uint64_t kMaxListBytes = uint64_t{16} << 20;

// The list's text: empty for a list that does not exist yet, nothing when it cannot be read.
std::optional<std::string> ReadList(const std::string& path) {
  std::error_code error;
  // The link itself is examined, not its target, so a dangling link does not count as a missing
  // list that may be created.
  const auto status = std::filesystem::symlink_status(path, error);
  // Tested before the error code, which can be set for a missing file too.
  if (status.type() == std::filesystem::file_type::not_found) return std::string();
  if (error) return std::nullopt;
  auto bytes = ReadWholeFile(path, kMaxListBytes);
  if (!bytes.ok()) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

void WriteList(const std::string& path, const std::string& text) {
  std::error_code ignored;
  // A failure here is ignored because the write below then fails as well.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  // A list that could not be written is no reason to trouble the user: the picture is safe.
  (void)WriteFileAtomically(path, std::span<const uint8_t>(data, text.size()), SyncPolicy::Never);
}

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  // Rounding down keeps the rest between 0 and 999999 microseconds, so it fits the six digits:
  // 1234 microseconds print as ".001234".
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - seconds).count();
  const std::time_t t = std::chrono::system_clock::to_time_t(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%06dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(micros));
  return text;
}

// Resolves "." and ".." by text alone, without following links: "/a/b/../c.png" becomes
// "/a/c.png". Should the current folder be unavailable, the path comes back as given.
std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

std::string DesktopRecentListPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over in favour of HOME.
  if (data != nullptr && data[0] == '/') return std::string(data) + "/recently-used.xbel";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/')
    return std::string(home) + "/.local/share/recently-used.xbel";
  return {};
}

// Only the last extension counts, in any case: "a.bmp.PNG" is a PNG picture. A file named just
// ".png" has no extension and gets the general type at the end.
std::string PictureMimeType(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  struct Type {
    std::string_view extension, mime;
  };
  static constexpr Type kTypes[] = {{".bmp", "image/bmp"},
                                    {".gif", "image/gif"},
                                    {".jpg", "image/jpeg"},
                                    {".jpeg", "image/jpeg"},
                                    {".png", "image/png"},
                                    {".webp", "image/webp"},
                                    {".tif", "image/tiff"},
                                    {".tiff", "image/tiff"},
                                    {".ico", "image/vnd.microsoft.icon"},
                                    {".cur", "image/x-win-bitmap"},
                                    {".ani", "application/x-navi-animation"}};
  for (const Type& t : kTypes)
    if (t.extension == extension) return std::string(t.mime);
  return "application/octet-stream";
}

std::string RecentMenuText(size_t index, const std::string& path) {
  std::string shown = path;
  const char* home = std::getenv("HOME");
  const std::string folder = home != nullptr ? std::string(home) + "/" : std::string();
  // A HOME of "/" gives "//" and an empty one gives "/"; the length test keeps both from being
  // shortened to ~.
  if (folder.size() > 2 && shown.compare(0, folder.size(), folder) == 0)
    shown = "~/" + shown.substr(folder.size());
  // Indexes 0 to 8 get the keys 1 to 9, and index 9 shows "10" with 0 as its key. Later items have
  // a plain number without a key.
  std::string text = index < 9 ? "&" + std::to_string(index + 1) + " " : "1&0 ";
  if (index > 9) text = std::to_string(index + 1) + " ";
  for (char c : shown) text += c == '&' ? std::string("&&") : std::string(1, c);
  return text;
}

// The path is made absolute first, since the list stores file URIs, which have no current folder
// to start from.
void RecentFiles::recordUse(const std::string& path) const {
  if (listPath_.empty()) return;
  const std::optional<std::string> list = ReadList(listPath_);
  if (!list) return;
  const std::string absolute = AbsolutePath(path);
  const std::optional<std::string> edited =
      WithRecentUse(*list, {absolute, PictureMimeType(absolute), UtcNow()});
  if (edited) WriteList(listPath_, *edited);
}

std::vector<std::string> RecentFiles::menuFiles() const {
  if (listPath_.empty()) return {};
  const std::optional<std::string> list = ReadList(listPath_);
  if (!list) return {};
  return OurRecentFiles(*list, kRecentMenuLength).value_or(std::vector<std::string>{});
}

// The path is compared exactly with the decoded ones in the list, so it should be given as
// menuFiles returned it.
void RecentFiles::forget(const std::string& path) const {
  if (listPath_.empty()) return;
  const std::optional<std::string> list = ReadList(listPath_);
  if (!list) return;
  if (const std::optional<std::string> edited = WithoutRecentFile(*list, path))
    WriteList(listPath_, *edited);
}

}  // namespace pict
