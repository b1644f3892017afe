#pragma once
// The Edit menu's selection commands, Attributes, Clear Image and Crop, and the finishing of the
// floating selection that many other commands and the canvas start with. The clipboard's two
// directions are in clipboard_exchange.h.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/background_work.h"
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
  // Paste and Paste From; a large picture is decoded and composed on the worker (see
  // runLongWorkOn), and becomes the selection once it is complete. `makeWay` runs just before
  // it is shown, and only then (the frame makes the rectangle selection the current tool),
  // so that a failure or a Cancel leaves the tool and a floating selection as they were.
  using MakeWay = std::function<void()>;
  void paste(MakeWay makeWay);
  void pasteFrom(MakeWay makeWay);
  // Where long work runs: a pasted picture of `place.fromBytes` or more encoded (a file's
  // size), or of `place.fromPixels` or more when it needs no decoding.
  void runLongWorkOn(const LongWorkPlace& place) { longWork_ = place; }
  void copyTo();
  void crop();
  void attributes();
  void clearImage();

 private:
  void drawText(const FinishedSelection& done);
  using PictureSource = std::function<Result<Bitmap32>()>;
  using FailureReport = std::function<void(const Error&)>;
  // The picture `source` gives, shown as the selection at the visible corner after `makeWay`
  // and the finishing of a selection that floats; decoded and composed on the worker, named
  // `what` in the status bar, when `large` (as the long work's place judged it). A failure goes
  // to `report` and leaves the document, its selection and its history as they were.
  void showPasted(bool large, std::string what, PictureSource source, FailureReport report,
                  MakeWay makeWay, bool fillHoleOnClear);
  // Where a pasted picture arrives: the image pixel at the top-left of the visible area.
  PixelPoint visibleCorner() const;

  Platform& platform_;
  WindowEnvironment& window_;
  AppState& state_;
  ImageDocument& document_;
  ScrollView& view_;
  FileCommands& files_;
  LongWorkPlace longWork_;
};

}  // namespace pict
