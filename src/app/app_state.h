#pragma once
// The process-wide records, filled once at start-up and passed to whoever needs them. Nothing
// here is read from or written to a configuration file: every value lasts for the run only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/color.h"
#include "formats/gif/gif_encoder.h"
#include "formats/jpeg/jpeg_encoder.h"
#include "imageops/rotate/rotation_settings.h"
#include "platform/platform.h"
#include "tools/tool_state.h"

namespace pict {

struct ScreenRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
};

// What start-up learns from the desktop.
struct ScreenMetrics {
  ScreenRect workArea{0, 0, 1024, 768};
  int32_t scrollBarThickness = 17;
};

// The colour chooser's shared record: its sixteen custom colours keep the user's choices.
struct ColorDialogRecord {
  std::array<ColorRef, 16> customColors{};  // all black at start
  ColorRef initialColor = 0x00FFFFFF;
};

// The open choosers' record (Open and Paste From): the filter the last of them left. The save
// list is another list, so a save clears it: an index there would name another filter here and
// hide the file just written.
struct FileDialogRecord {
  int openFilterIndex = 0;
};

// The composers' settings, kept for the run.
struct ComposerSettings {
  uint32_t fileCount = 0;               // the last number of files asked for
  bool animatedGifTransparent = false;  // the first frame's top-left colour is transparent
  int32_t animatedCursorRate = 0;       // sixtieths of a second
};

struct AppState {
  explicit AppState(const ScreenMetrics& metrics);

  ScreenMetrics metrics;
  PaletteColors paletteColors;
  // Dashed rubber-band rows: blocks of 4 white and 4 black pixels covering the work area width.
  std::vector<uint32_t> dashRow;
  std::array<int32_t, 4> statusPartEdges{125, 250, 375, -1};
  bool pendingOpen = false;
  std::string dialogFileName;
  FileDialogRecord fileDialog;
  ColorDialogRecord colorDialog;
  ToolState toolState;
  int animatedCursorSequence = 3073;  // the animated cursor dialog's "Loop" button
  RotationSettings rotation;
  JpegOptions jpeg;
  GifOptions gif;
  ComposerSettings composers;
  TextFont textFont;      // the text box's font
  bool showGrid = false;  // Zoom > Show Grid; drawn only from kMinGridZoomShift
};

// The pixel grid shows from 400 %: below, its lines would cover a third of the picture or more.
inline constexpr int32_t kMinGridZoomShift = 2;

// The default colour table, as ColorRef.
extern const std::array<ColorRef, 18> kDefaultPaletteColors;

}  // namespace pict
