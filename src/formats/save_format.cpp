/*
 * Settles which format a save writes, from the typed name and the chosen filter, and turns filter
 * indices into formats. A name is reduced to its extension, the extension to a kind and the kind
 * to a row of kSaveFormats.
 */
#include "formats/save_format.h"

#include <optional>
#include <string>

namespace pict {

// InfoOf finds a row by subtracting 1 from the enumerator, so a row inserted or moved without
// renumbering would describe the wrong format; this stops the build instead.
static_assert(
    [] {
      for (size_t i = 0; i < kSaveFormats.size(); ++i) {
        if (static_cast<size_t>(kSaveFormats[i].format) != i + 1) return false;
      }
      return true;
    }(),
    "the table is indexed by filter index - 1");

namespace {

std::optional<SaveKind> KindOfExtension(std::string_view path) {
  // Directories are cut off first, so the dot in "/a.png/photo" does not count as an extension.
  // "photo." gives an empty one, which matches nothing in the list.
  const size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  struct Extension {
    std::string_view text;
    SaveKind kind;
  };
  static constexpr Extension kExtensions[] = {{"bmp", SaveKind::Bitmap}, {"cur", SaveKind::Cursor},
                                              {"ico", SaveKind::Icon},   {"gif", SaveKind::Gif},
                                              {"jpg", SaveKind::Jpeg},   {"jpeg", SaveKind::Jpeg},
                                              {"png", SaveKind::Png},    {"webp", SaveKind::Webp},
                                              {"tif", SaveKind::Tiff},   {"tiff", SaveKind::Tiff}};
  for (const Extension& e : kExtensions) {
    if (e.text == extension) return e.kind;
  }
  return std::nullopt;
}

bool IconContainer(SaveKind kind) {
  return kind == SaveKind::Icon || kind == SaveKind::Cursor;
}

}  // namespace

SaveFormat SaveFormatForName(std::string_view path, SaveFormat chosen) {
  const std::optional<SaveKind> named = KindOfExtension(path);
  const SaveFormatInfo& current = InfoOf(chosen);
  if (!named || *named == current.kind) return current.format;
  const bool sameDepth = IconContainer(*named) && IconContainer(current.kind);
  // Cursor16 saved as ".ico" skips the 24 and 8 bit rows and gives Icon16; Jpeg saved as ".bmp"
  // takes the first bitmap row, Bitmap32. Icons and cursors both have rows at 24, 8, 4 and 1 bits,
  // so a depth carried between them finds its match.
  for (const SaveFormatInfo& info : kSaveFormats) {
    if (info.kind == *named && (!sameDepth || info.bitsPerPixel == current.bitsPerPixel))
      return info.format;
  }
  return current.format;
}

Result<SaveFormat> SaveFormatFromFilterIndex(int index) {
  if (index == 0) return SaveFormat::Bitmap32;
  if (index < 1 || index > static_cast<int>(kSaveFormats.size())) {
    return MakeError(ErrorCode::InvalidArgument,
                     "There is no save format number " + std::to_string(index) + ".");
  }
  // The cast is valid only because the range was checked above and the enumerators run from 1
  // without gaps.
  return static_cast<SaveFormat>(index);
}

}  // namespace pict
