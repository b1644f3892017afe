#pragma once
// The Edit menu's selection commands, Attributes, Clear Image and Crop, and the finishing of the
// floating selection that many other commands and the canvas start with. The clipboard's two
// directions are in clipboard_exchange.h.

#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "app/clipboard_exchange.h"
#include "app/file_commands.h"
#include "core/bitmap32.h"
#include "core/result.h"
#include "document/image_document.h"
#include "document/scroll_view.h"
#include "document/window_environment.h"
#include "platform/platform.h"

namespace pict {

class SelectionCommands {
 public:
  SelectionCommands(Platform& platform, WindowEnvironment& window, AppState& state,
                    ImageDocument& document, ScrollView& view, FileCommands& files)
      : platform_(platform),
        window_(window),
        state_(state),
        document_(document),
        view_(view),
        files_(files) {}

  // Ends the floating selection (if any), pasting it back when it moved or changed and
  // `pasteBack` holds; a text box's text is drawn into the image.
  void finish(bool pasteBack);

  // With the text tool current the whole image becomes a text box.
  void selectAll(bool textBox);
  void copy();
  void cut();
  void clear();
  void paste();
  void pasteFrom();
  void copyTo();
  void crop();
  void attributes();
  void clearImage();

 private:
  void drawText(const FinishedSelection& done);
  // Where a pasted picture arrives: the image pixel at the top-left of the visible area.
  PixelPoint visibleCorner() const;

  Platform& platform_;
  WindowEnvironment& window_;
  AppState& state_;
  ImageDocument& document_;
  ScrollView& view_;
  FileCommands& files_;
};

}  // namespace pict
