/*
 * Turns the word given for a setting into a typed value and stores it in CliSettings. Numbers,
 * colours and word choices are read by helpers such as ParseWholeNumber, ParseColour and
 * StoreChoice; the parse function then writes its field or returns a UsageError with a translated
 * message. The setting rows in cli_table.cpp point at these functions, which is why they share one
 * signature. No state is kept outside CliSettings, so a setting accepted twice keeps the later
 * value.
 */
#include "cli/cli_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "cli/cli_arguments.h"
#include "cli/number_list.h"
#include "cli/word_list.h"
#include "core/alpha.h"
#include "core/message_text.h"
#include "core/parallel.h"
#include "core/translation.h"

namespace pict::cli {

Error UsageError(const std::string& message) {
  return MakeError(ErrorCode::InvalidArgument, message);
}

// Exactly 6 or 8 hex digits pass, in either case and without a # or 0x prefix. They are checked
// first because from_chars stops at the first character that is no digit, and its result is not
// looked at below.
std::optional<PixelWord> ParseColour(std::string_view text) {
  if (text == "transparent") return kTransparentPixel;
  if ((text.size() != 6 && text.size() != 8) ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); }))
    return std::nullopt;
  PixelWord value = 0;
  // FF8000 becomes 0x00FF8000, and with six digits that word is returned as it is.
  std::from_chars(text.data(), text.data() + 6, value, 16);
  if (text.size() == 6) return value;
  uint32_t alpha = 0;
  // For FF800080 the last two digits give 0x80, an alpha of 128 for the colour FF8000.
  std::from_chars(text.data() + 6, text.data() + 8, alpha, 16);
  return WithAlpha(value, alpha);
}

namespace {

// A setting that takes one of a few words.
template <class Value, size_t N>
Status StoreChoice(std::string_view value, const std::pair<std::string_view, Value> (&choices)[N],
                   const char* refusal, Value& into) {
  // The match is exact, case included: --button refuses Left. On a refusal the field keeps its
  // value, and only then is the message, which the caller merely marked, translated.
  for (const auto& [word, meaning] : choices) {
    if (word == value) {
      into = meaning;
      return Status::Ok();
    }
  }
  return UsageError(Tr("Cli", refusal));
}

// --threads and --jobs: a number of threads or of files at once.
Status StoreCount(std::string_view value, const char* option, unsigned& into) {
  const auto n = ParseWorkerLimit(value);
  if (!n)
    return UsageError(Substitute(Tr("Cli", "%1 takes a whole number from 1 to 1024"), {option}));
  into = *n;
  return Status::Ok();
}

}  // namespace

Status ParseThreads(std::string_view value, CliSettings& s) {
  return StoreCount(value, "--threads", s.threads);
}

Status ParseFormat(std::string_view value, CliSettings& s) {
  const auto index = WordIndex(kFormatNames, value);
  if (!index) return UsageError(Substitute(Tr("Cli", "unknown format %1"), {QuotedName(value)}));
  // WordIndex counts from 0, but formatIndex keeps 0 for "not chosen", so the first name in
  // kFormatNames is stored as 1. Reordering that list changes the stored numbers.
  s.formatIndex = static_cast<int>(*index) + 1;
  return Status::Ok();
}

Status ParseQuality(std::string_view value, CliSettings& s) {
  auto q = ParseWholeNumber(value);
  if (!q || *q < 0 || *q > 100)
    return UsageError(Tr("Cli", "--quality takes a number from 0 to 100"));
  s.quality = *q;
  return Status::Ok();
}

Status ParseSampling(std::string_view value, CliSettings& s) {
  if (value != "4:1:1" && value != "4:4:4")
    return UsageError(Tr("Cli", "--sampling takes 4:1:1 or 4:4:4"));
  s.sampling444 = value == "4:4:4";
  return Status::Ok();
}

Status ParseBackground(std::string_view value, CliSettings& s) {
  auto c = ParseColour(value);
  if (!c)
    return UsageError(Tr("Cli", "--background takes a colour RRGGBB, RRGGBBAA or transparent"));
  s.background = *c;
  // Counted even if the colour is the same as before, which comparing colours would miss.
  ++s.backgroundGiven;
  return Status::Ok();
}

Status ParseHotspot(std::string_view value, CliSettings& s) {
  const auto at = ParseNumbers(value, ',', 2);
  // Both numbers are checked before either is stored: 10,300 is refused and leaves hotspotX as it
  // was.
  if (!at || (*at)[0] < 0 || (*at)[0] > 255 || (*at)[1] < 0 || (*at)[1] > 255)
    return UsageError(Tr("Cli", "--hotspot takes X,Y with each from 0 to 255"));
  s.hotspotX = (*at)[0];
  s.hotspotY = (*at)[1];
  return Status::Ok();
}

Status ParseFill(std::string_view value, CliSettings& s) {
  if (value == "top-left") {
    // A colour and top-left exclude each other, so each branch clears the other's field and the
    // last --fill wins.
    s.fillTopLeft = true;
    s.fill.reset();
  } else if (auto c = ParseColour(value)) {
    s.fill = *c;
    s.fillTopLeft = false;
  } else {
    return UsageError(
        Tr("Cli", "--fill takes a colour RRGGBB, RRGGBBAA or transparent, or top-left"));
  }
  return Status::Ok();
}

Status ParseOutputDir(std::string_view value, CliSettings& s) {
  // An empty outputDir is also the state before the setting is given, so the two could not be told
  // apart.
  if (value.empty()) return UsageError(Tr("Cli", "--output-dir takes a folder"));
  s.outputDir = value;
  return Status::Ok();
}

Status ParseJobs(std::string_view value, CliSettings& s) {
  return StoreCount(value, "--jobs", s.jobs);
}

Status ParseStep(std::string_view value, CliSettings& s) {
  s.step = ParseWholeNumber(value);
  // A step of 0 would never reach another angle. Negative numbers pass this test.
  if (!s.step || *s.step == 0)
    return UsageError(Tr("Cli", "--step takes a whole number of degrees, not 0"));
  return Status::Ok();
}

Status ParseForeground(std::string_view value, CliSettings& s) {
  auto c = ParseColour(value);
  if (!c)
    return UsageError(Tr("Cli", "--foreground takes a colour RRGGBB, RRGGBBAA or transparent"));
  s.foreground = *c;
  ++s.foregroundGiven;
  return Status::Ok();
}

Status ParseButton(std::string_view value, CliSettings& s) {
  static constexpr std::pair<std::string_view, MouseButton> kButtons[] = {
      {"left", MouseButton::Left}, {"right", MouseButton::Right}};
  return StoreChoice(value, kButtons, PICT_TR_NOOP("Cli", "--button takes left or right"),
                     s.button);
}

Status ParseLineWidth(std::string_view value, CliSettings& s) {
  auto w = ParseWholeNumber(value);
  if (!w || *w < 1 || *w > 5)
    return UsageError(Tr("Cli", "--line-width takes a number from 1 to 5"));
  s.lineWidth = static_cast<uint32_t>(*w);
  return Status::Ok();
}

Status ParseFillStyle(std::string_view value, CliSettings& s) {
  static constexpr std::pair<std::string_view, FillStyle> kStyles[] = {
      {"none", FillStyle::None}, {"same", FillStyle::Same}, {"other", FillStyle::Other}};
  return StoreChoice(value, kStyles, PICT_TR_NOOP("Cli", "--fill-style takes none, same or other"),
                     s.fillStyle);
}

Status ParseBrush(std::string_view value, CliSettings& s) {
  static constexpr std::pair<std::string_view, BrushShape> kShapes[] = {
      {"square", BrushShape::Square},
      {"backslash", BrushShape::Backslash},
      {"slash", BrushShape::Slash}};
  return StoreChoice(value, kShapes,
                     PICT_TR_NOOP("Cli", "--brush takes square, backslash or slash"), s.brushShape);
}

Status ParseBrushSize(std::string_view value, CliSettings& s) {
  auto n = ParseWholeNumber(value);
  // 4 lies within the range but is even, so the remainder test is what refuses it.
  if (!n || *n < 1 || *n > 9 || *n % 2 == 0)
    return UsageError(Tr("Cli", "--brush-size takes 1, 3, 5, 7 or 9"));
  s.brushSize = static_cast<uint32_t>(*n);
  return Status::Ok();
}

Status ParseEraserSize(std::string_view value, CliSettings& s) {
  auto n = ParseWholeNumber(value);
  if (!n || *n < 4 || *n > 10 || *n % 2 != 0)
    return UsageError(Tr("Cli", "--eraser-size takes 4, 6, 8 or 10"));
  s.eraserSize = static_cast<uint32_t>(*n);
  return Status::Ok();
}

Status ParsePasteMode(std::string_view value, CliSettings& s) {
  static constexpr std::pair<std::string_view, bool> kModes[] = {{"opaque", false},
                                                                 {"transparent", true}};
  return StoreChoice(value, kModes, PICT_TR_NOOP("Cli", "--paste-mode takes opaque or transparent"),
                     s.transparentPaste);
}

Status ParseShift(std::string_view value, CliSettings& s) {
  // Any word but off turns it on, so the bare switch needs no value, while the table's default
  // word turns it off.
  s.shift = value != "off";
  return Status::Ok();
}

}  // namespace pict::cli
