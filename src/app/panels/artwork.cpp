/*
 * Turns the embedded icon and cursor files into the pictures of an Artwork. The name tables run
 * parallel to the picture arrays, so a name's position decides which tool, paste mode or cursor
 * gets the picture. DecodeArtwork fills the arrays group by group and hands back the first failure
 * as an error naming the file; BuiltInArtwork takes the same path but throws.
 */
#include "app/panels/artwork.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/embedded_resources.h"

namespace pict {
namespace {

// Artwork::toolIcon indexes by the ToolId value, so a reordered name would put its icon on another
// tool's button.
constexpr std::array<std::string_view, kToolCount> kToolIconFiles = {
    "tool_00_select_rect.ico",
    "tool_01_line.ico",
    "tool_02_picker.ico",
    "tool_03_fill.ico",
    "tool_04_curve.ico",
    "tool_05_ellipse.ico",
    "tool_06_rectangle.ico",
    "tool_07_hot_spot.ico",
    "tool_08_brush.ico",
    "tool_09_spray.ico",
    "tool_10_select_free_form.ico",
    "tool_11_text.ico",
    "tool_12_red_eye.ico",
    "tool_13_eraser.ico",
    "tool_14_polygon.ico",
    "tool_15_rounded_rectangle.ico"};
constexpr std::array<std::string_view, kPasteModeCount> kPasteImageFiles = {
    "paste_opaque.ico", "paste_transparent.ico"};
constexpr std::array<std::string_view, kCanvasCursorCount> kCursorFiles = {
    "cursor_crosshair.cur", "cursor_dropper.cur", "cursor_bucket.cur", "cursor_spray.cur",
    "cursor_eraser.cur"};

Status DecodeInto(std::string_view file, IconPicture& out) {
  const auto bytes = EmbeddedResource(file);
  if (bytes.empty())
    return MakeError(ErrorCode::Io, "The artwork file " + std::string(file) + " is missing.");
  Result<IconPicture> picture = DecodeIconImage(bytes, 0);
  if (!picture)
    return MakeError(picture.error().code,
                     "The artwork file " + std::string(file) + ": " + picture.error().message);
  out = std::move(picture).value();
  return Status::Ok();
}

// N is deduced from both arrays, so a table and a destination of different lengths do not compile.
template <size_t N>
Status DecodeAll(const std::array<std::string_view, N>& files, std::array<IconPicture, N>& out) {
  for (size_t i = 0; i < N; ++i) PICT_TRY(DecodeInto(files[i], out[i]));
  return Status::Ok();
}

// "tool_01_line.ico" drawn for a dark palette: "tool_01_line_dark.ico".
std::string DarkVariantName(std::string_view file) {
  // The name needs a dot: without one rfind gives npos and the second substr throws
  // std::out_of_range.
  const size_t dot = file.rfind('.');
  return std::string(file.substr(0, dot)) + "_dark" + std::string(file.substr(dot));
}

template <size_t N>
Status DecodeAllDark(const std::array<std::string_view, N>& files,
                     std::array<IconPicture, N>& out) {
  // The built name is a temporary that outlives the call, so DecodeInto's view of it stays valid.
  for (size_t i = 0; i < N; ++i) PICT_TRY(DecodeInto(DarkVariantName(files[i]), out[i]));
  return Status::Ok();
}

}  // namespace

Result<Artwork> DecodeArtwork() {
  Artwork art;
  PICT_TRY(DecodeAll(kToolIconFiles, art.toolIcons));
  PICT_TRY(DecodeAll(kPasteImageFiles, art.pasteImages));
  PICT_TRY(DecodeAllDark(kToolIconFiles, art.darkToolIcons));
  PICT_TRY(DecodeAllDark(kPasteImageFiles, art.darkPasteImages));
  PICT_TRY(DecodeAll(kCursorFiles, art.cursors));
  return art;
}

Artwork BuiltInArtwork() {
  Result<Artwork> art = DecodeArtwork();
  if (!art) throw std::logic_error(art.error().message);
  return std::move(art).value();
}

}  // namespace pict
