#pragma once
// The batch tool's command line: a subcommand and its options, parsed into plain values.
// Parsing only checks the words; opening and writing files is the commands' job.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/paint_operation.h"
#include "core/color.h"
#include "core/result.h"

namespace pict::cli {

// The save formats in the order of the save dialog: index 1 to 15.
extern const std::vector<std::string> kFormatNames;

// One --op: an image operation, or a painting operation with the settings in force where it
// stands on the command line.
struct ConvertOperation {
  std::string text;
  std::optional<PaintOperation> paint;
  PaintSettings settings;
};

struct ConvertRequest {
  std::string input;
  std::string output;
  int formatIndex = 0;  // 1 to 16; 0 until chosen from --format or the output's extension
  int quality = 90;
  bool sampling444 = false;
  bool grey = false;
  bool interlace = false;
  bool transparent = false;
  PixelWord background = 0x00FFFFFF;
  int hotspotX = 0;
  int hotspotY = 0;
  std::vector<ConvertOperation> operations;  // --op values, in order
  std::optional<PixelWord> fill;             // --fill RRGGBB; unset with fillTopLeft for top-left
  bool fillTopLeft = false;
  bool transparentPaste = false;  // --paste-mode transparent
};

struct InfoRequest {
  std::string file;
};

struct RotationSeriesRequest {
  std::string input;
  std::string output;
  int32_t step = 0;
};

// One file put together from several: animated-gif, multi-icon, icon-library, animated-cursor.
struct ComposeRequest {
  std::string output;
  std::vector<std::string> inputs;  // at least two
  uint16_t delay = 0;               // animated-gif: hundredths of a second, not 0
  bool transparent = false;
  bool interlace = false;
  int32_t rate = 0;  // animated-cursor: sixtieths of a second, not 0
  bool oscillate = false;
};

struct CliCommand {
  enum class Kind {
    Help,
    Version,
    Info,
    Convert,
    RotationSeries,
    AnimatedGif,
    MultiIcon,
    IconLibrary,
    AnimatedCursor,
  } kind = Kind::Help;
  InfoRequest info;
  ConvertRequest convert;
  RotationSeriesRequest series;
  ComposeRequest compose;
  // --allow-damaged: a file that is damaged or cut short is used for what could be read.
  bool allowDamaged = false;
};

// A usage error carries the message to print before the usage text.
Result<CliCommand> ParseArguments(const std::vector<std::string>& args);

// The format index an output name implies: .bmp 2, .gif 10, .jpg/.jpeg 15, .ico 11, .cur 6;
// 0 for any other extension.
int FormatIndexForName(const std::string& path);

extern const char* const kUsage;

}  // namespace pict::cli
