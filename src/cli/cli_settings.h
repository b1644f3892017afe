#pragma once
// The values the batch tool's settings set. Each setting of the table (cli_table.cpp) has a
// parse function here that checks its word and stores it; a word it refuses is a usage error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"
#include "core/result.h"
#include "raster/brush.h"
#include "tools/pointer_event.h"
#include "tools/tool_state.h"

namespace pict::cli {

struct CliSettings {
  // Every subcommand.
  unsigned threads = 0;  // --threads; 0 until given: PICTORINE_THREADS, else one per core
  bool quiet = false;
  bool allowDamaged = false;
  bool noSync = false;  // --no-sync: SyncPolicy::Never
  // convert
  int formatIndex = 0;  // 1 to 16; 0 until chosen from --format or the output's extension
  int quality = 90;
  bool sampling444 = false;
  bool grey = false;
  bool interlace = false;
  bool transparent = false;
  PixelWord background = 0x00FFFFFF;  // also the right button's colour
  int hotspotX = 0;
  int hotspotY = 0;
  std::optional<PixelWord> fill;  // --fill colour; unset with fillTopLeft for top-left
  bool fillTopLeft = false;
  std::string outputDir;  // --output-dir: one result per INPUT in this folder
  bool inPlace = false;   // a result may replace its own INPUT
  unsigned jobs = 1;
  // convert: drawing
  PixelWord foreground = 0x00000000;
  MouseButton button = MouseButton::Left;
  uint32_t lineWidth = 1;
  FillStyle fillStyle = FillStyle::None;
  BrushShape brushShape = BrushShape::Square;
  uint32_t brushSize = 1;
  uint32_t eraserSize = ToolState{}.eraserSize;  // the window's first choice
  bool shift = false;  // --shift: the drawing operations after it act as with Shift held
  // How many times each colour was given so far: a colour given after a pick replaces the
  // picked one.
  uint32_t foregroundGiven = 0;
  uint32_t backgroundGiven = 0;
  // convert: selection
  bool transparentPaste = false;
  // rotation-series
  std::optional<int32_t> step;
  // animated-gif (which also takes interlace and transparent); animated-cursor
  std::optional<int> delay, rate;
  bool oscillate = false;
};

// A usage error: the message names the word that is wrong.
Error UsageError(const std::string& message);

// A switch: the setting is on once given.
template <bool CliSettings::*kField>
Status ParseSwitch(std::string_view, CliSettings& s) {
  s.*kField = true;
  return Status::Ok();
}

Status ParseThreads(std::string_view value, CliSettings& s);
Status ParseFormat(std::string_view value, CliSettings& s);
Status ParseQuality(std::string_view value, CliSettings& s);
Status ParseSampling(std::string_view value, CliSettings& s);
Status ParseBackground(std::string_view value, CliSettings& s);
Status ParseHotspot(std::string_view value, CliSettings& s);
Status ParseFill(std::string_view value, CliSettings& s);
Status ParseOutputDir(std::string_view value, CliSettings& s);
Status ParseJobs(std::string_view value, CliSettings& s);
Status ParseStep(std::string_view value, CliSettings& s);
Status ParseForeground(std::string_view value, CliSettings& s);
Status ParseButton(std::string_view value, CliSettings& s);
Status ParseLineWidth(std::string_view value, CliSettings& s);
Status ParseFillStyle(std::string_view value, CliSettings& s);
Status ParseBrush(std::string_view value, CliSettings& s);
Status ParseBrushSize(std::string_view value, CliSettings& s);
Status ParseEraserSize(std::string_view value, CliSettings& s);
Status ParsePasteMode(std::string_view value, CliSettings& s);
// A switch that applies to the operations after it: given, it has no value; "off" is its
// default, which the operations before it see.
Status ParseShift(std::string_view value, CliSettings& s);

// RRGGBB (opaque), RRGGBBAA (AA the alpha) or the word transparent, for the colour settings.
std::optional<PixelWord> ParseColour(std::string_view text);

}  // namespace pict::cli
