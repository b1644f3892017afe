/*
 * Edits a picture through at most one floating selection held in BatchSelection. The Check
 * functions judge only an argument's form, while the Run functions call the matching method on the
 * context's selection. select copies pixels out and leaves the picture untouched; move, scale and
 * outside operations through operand() then work on that copy until finish() pastes it back.
 * Operations on the whole picture call finish() first, so they see the pasted result, and report
 * their change through showResult().
 */
#include "cli/selection_operation.h"

#include <algorithm>
#include <cstring>

#include "cli/cli_arguments.h"
#include "cli/image_operation.h"
#include "cli/number_list.h"
#include "core/image_limits.h"
#include "core/message_text.h"
#include "core/translation.h"
#include "imageops/resize/resize_operand.h"
#include "tools/red_eye_tool.h"

namespace pict::cli {
namespace {

std::string SizeText(const Bitmap32& b) {
  return std::to_string(b.width) + " x " + std::to_string(b.height);
}

// X,Y,W,H as a word, before the picture is known.
Status CheckRectangle(const char* word, std::string_view argument) {
  // Only the form is judged here; whether the rectangle reaches the picture is settled in
  // select().
  if (ParseRectangle(argument)) return Status::Ok();
  return UsageError(
      Substitute(Tr("Cli", "%1 takes X,Y,WIDTH,HEIGHT, for example %1=10,10,40,20"), {word}));
}

}  // namespace

// "a,b.png,10,20" splits at its last two commas into the file "a,b.png" and the point 10,20. The
// file is a view into the argument, so the request must not outlive that text.
std::optional<PasteRequest> ParsePasteRequest(std::string_view argument) {
  // The file's name may hold commas itself: X and Y are the last two numbers.
  const size_t second = argument.rfind(',');
  // A comma at 0 is refused here because second - 1 would wrap round and search the whole text
  // again.
  if (second == std::string_view::npos || second == 0) return std::nullopt;
  const size_t first = argument.rfind(',', second - 1);
  // A comma at 0 here would leave an empty file name.
  if (first == std::string_view::npos || first == 0) return std::nullopt;
  const auto at = ParseNumbers(argument.substr(first + 1), ',', 2);
  if (!at) return std::nullopt;
  return PasteRequest{argument.substr(0, first), {(*at)[0], (*at)[1]}};
}

Operand& BatchSelection::operand() {
  if (!selection_.active) return image_.operand;
  // The operations read the display as the raw selection, as they do in opaque mode.
  selection_.display = selection_.pixels;
  // The operand points at members of selection_, so a caller still holding it after finish() would
  // see the reset selection.
  selectionOperand_ = Operand{&selection_.pixels, &selection_.display, true, {}};
  return selectionOperand_;
}

// An edited selection still at its origin would count as unmoved, and finish() would drop the
// edit; losing the origin forces the paste.
void BatchSelection::changed() {
  if (selection_.active) selection_.originX = kNotLifted;
}

void BatchSelection::finish() {
  if (!selection_.active) return;
  // An unmoved selection can simply be dropped, since the picture still holds the pixels it was
  // copied from.
  if (!selection_.unmoved()) {
    ComposeSelection(selection_, image_.pixels, look_);
    PasteDisplayInto(selection_, image_.pixels, look_);
    image_.showResult();
  }
  selection_ = FloatingSelection{};
}

Status BatchSelection::select(std::string_view rectangle, const char* word) {
  // This runs before the rectangle is parsed, so an earlier selection is pasted back even when the
  // new one is refused, and the copy below includes its pixels.
  finish();
  const auto given = ParseRectangle(rectangle);
  const Bitmap32& image = image_.pixels;
  // A rectangle reaching past the picture keeps the part on it, as a drag clamped to the
  // picture does; one wholly outside it selects nothing.
  const PixelRect on = given ? given->intersected({0, 0, image.width, image.height}) : PixelRect{};
  // An unreadable rectangle arrives here as an empty one, so both cases share the error. On a 100
  // x 80 picture, 90,70,40,20 keeps a 10 x 10 part.
  if (on.empty())
    return UsageError(
        Substitute(Tr("Cli", "%1 takes X,Y,WIDTH,HEIGHT reaching onto the %2 picture"),
                   {word, SizeText(image)}));
  const PixelRect* r = &on;
  FloatingSelection next;
  next.pixels = Bitmap32(r->width(), r->height());
  for (int32_t y = 0; y < r->height(); ++y)
    std::memcpy(next.pixels.row(y).data(), image.row(r->top + y).data() + r->left,
                static_cast<size_t>(r->width()) * 4);
  // Origin and position start equal, which is what marks the selection as unmoved.
  next.originX = next.x = r->left;
  next.originY = next.y = r->top;
  next.active = true;
  selection_ = std::move(next);
  return Status::Ok();
}

Status BatchSelection::move(std::string_view offset) {
  const auto d = ParseNumbers(offset, ',', 2);
  // CheckMove repeats the failed parse and so returns the usage error; the other methods use their
  // Check functions in the same way.
  if (!d) return CheckMove(offset);
  if (!selection_.active)
    return UsageError(Tr("Cli", "move needs a selection: give select=X,Y,W,H first"));
  // The sum is taken in 64 bits, so a large offset is clamped by placeAt instead of overflowing.
  placeAt(int64_t{selection_.x} + (*d)[0], int64_t{selection_.y} + (*d)[1]);
  return Status::Ok();
}

// The caller must make sure that a selection floats, as RunScale does: without one, operand()
// would give the picture itself to be resized.
Status BatchSelection::scale(std::string_view size) {
  const auto s = ParseSize(size);
  if (!s) return CheckScale(size);
  // The top-left corner stays, and the pixels are resampled once, as Resize does them.
  PICT_TRY(ResizeOperandTo(operand(), s->width, s->height));
  changed();
  return Status::Ok();
}

// A selection 40 wide on a picture 100 wide can have x from -39 to 99. Both must be at least one
// pixel in size, or the clamp's bounds could cross.
void BatchSelection::placeAt(int64_t x, int64_t y) {
  // As a drag does, the selection keeps at least one pixel over the picture.
  selection_.x =
      static_cast<int32_t>(std::clamp<int64_t>(x, 1 - selection_.width(), image_.pixels.width - 1));
  selection_.y = static_cast<int32_t>(
      std::clamp<int64_t>(y, 1 - selection_.height(), image_.pixels.height - 1));
}

Status BatchSelection::crop(std::string_view rectangle) {
  PICT_TRY(select(rectangle, "crop"));
  image_.pixels = std::move(selection_.pixels);
  // Dropped without finish(), because its pixels have just become the picture.
  selection_ = FloatingSelection{};
  image_.showResult();
  return Status::Ok();
}

Status BatchSelection::canvas(std::string_view size) {
  const auto s = ParseSize(size);
  if (!s) return CheckCanvas(size);
  // Checked before finish() and before the allocation, so a refused size leaves the selection
  // floating and the picture as it was.
  PICT_TRY(CheckImageSize(s->width, s->height));
  finish();
  const Bitmap32& old = image_.pixels;
  Bitmap32 next(s->width, s->height, look_.background);
  // The top-left part is kept: going from 800 x 600 to 640 x 700 copies 640 x 600 and leaves 100
  // background rows at the bottom.
  const int32_t keptWidth = std::min(next.width, old.width);
  for (int32_t y = 0; y < std::min(next.height, old.height); ++y)
    std::memcpy(next.row(y).data(), old.row(y).data(), static_cast<size_t>(keptWidth) * 4);
  // `old` refers to this same bitmap, so it may be replaced only after the rows are copied.
  image_.pixels = std::move(next);
  image_.showResult();
  return Status::Ok();
}

Status BatchSelection::paste(std::string_view request) {
  const auto parsed = ParsePasteRequest(request);
  if (!parsed) return CheckPaste(request);
  const std::string file(parsed->file);
  // Loaded before finish(), so a file that cannot be read leaves the current selection floating.
  auto picture = load_(file);
  if (!picture) {
    const std::string shown = file == kStandardStream ? kStandardInputName : QuotedName(file);
    return MakeError(picture.error().code, shown + ": " + picture.error().message);
  }
  finish();
  FloatingSelection pasted;
  pasted.pixels = std::move(picture).value();
  // With no origin in the picture, the pasted pixels are written wherever they land.
  pasted.originX = kNotLifted;
  pasted.active = true;
  selection_ = std::move(pasted);
  // Moved to X,Y as move= drags, so it is never dropped wholly outside the picture.
  placeAt(parsed->at.x, parsed->at.y);
  finish();
  return Status::Ok();
}

Status BatchSelection::clear() {
  // Left floating, the selection would be pasted onto the cleared picture later.
  finish();
  std::fill(image_.pixels.pixels.begin(), image_.pixels.pixels.end(), look_.background);
  image_.showResult();
  return Status::Ok();
}

Status BatchSelection::redEye(std::string_view rectangle) {
  finish();
  const auto r = ParseRectangle(rectangle);
  if (!r) return CheckRedEye(rectangle);
  Bitmap32& image = image_.pixels;
  // Unlike select(), a rectangle wholly off the picture is not reported as an error.
  const PixelRect area = r->intersected({0, 0, image.width, image.height});
  for (int32_t y = area.top; y < area.bottom; ++y) {
    uint32_t* row = image.row(y).data();
    for (int32_t x = area.left; x < area.right; ++x) row[x] = CorrectRedEye(row[x]);
  }
  image_.showResult();
  return Status::Ok();
}

Status CheckSelect(std::string_view argument) {
  return CheckRectangle("select", argument);
}

Status RunSelect(OperationContext& context, std::string_view argument) {
  return context.asUsageError(context.selection.select(argument, "select"));
}

Status CheckMove(std::string_view argument) {
  if (!ParseNumbers(argument, ',', 2))
    return UsageError(Tr("Cli", "move takes DX,DY, for example move=10,-5"));
  return Status::Ok();
}

Status RunMove(OperationContext& context, std::string_view argument) {
  return context.asUsageError(context.selection.move(argument));
}

Status CheckScale(std::string_view argument) {
  if (!ParseSize(argument))
    return UsageError(Tr("Cli", "scale takes WIDTHxHEIGHT, for example scale=640x480"));
  return Status::Ok();
}

Status RunScale(OperationContext& context, std::string_view argument) {
  // A size too large for a picture fails the file, as resize= does; no selection is a usage
  // error.
  if (!context.selection.floating())
    return context.asUsageError(
        UsageError(Tr("Cli", "scale needs a selection: give select=X,Y,W,H first")));
  return context.selection.scale(argument);
}

Status RunFinish(OperationContext& context, std::string_view) {
  context.selection.finish();
  return Status::Ok();
}

Status CheckCrop(std::string_view argument) {
  return CheckRectangle("crop", argument);
}

Status RunCrop(OperationContext& context, std::string_view argument) {
  return context.asUsageError(context.selection.crop(argument));
}

Status CheckCanvas(std::string_view argument) {
  if (!ParseSize(argument))
    return UsageError(Tr("Cli", "canvas takes WIDTHxHEIGHT, for example canvas=640x480"));
  return Status::Ok();
}

// The status is passed on unchanged, so a size refused by CheckImageSize is not turned into a
// usage error.
Status RunCanvas(OperationContext& context, std::string_view argument) {
  return context.selection.canvas(argument);
}

Status RunClear(OperationContext& context, std::string_view) {
  return context.selection.clear();
}

Status CheckPaste(std::string_view argument) {
  if (!ParsePasteRequest(argument))
    return UsageError(Tr("Cli", "paste takes FILE,X,Y, for example paste=logo.png,10,10"));
  return Status::Ok();
}

Status RunPaste(OperationContext& context, std::string_view argument) {
  return context.selection.paste(argument);
}

Status CheckRedEye(std::string_view argument) {
  return CheckRectangle("redeye", argument);
}

Status RunRedEye(OperationContext& context, std::string_view argument) {
  return context.selection.redEye(argument);
}

}  // namespace pict::cli
