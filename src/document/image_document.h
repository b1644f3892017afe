#pragma once
// The one open image with the buffers through which it is edited, shown and saved: the
// committed pixels (the image as of the last completed edit), the surface (drawn on and
// previewed, the current entry of the history) and the zoomed view (what the screen shows).

#include <cstdint>
#include <string>

#include "core/bitmap32.h"
#include "core/bitmap_header.h"
#include "core/operand.h"
#include "core/pixel_rect.h"
#include "document/undo_history.h"
#include "document/window_environment.h"
#include "document/zoomed_view.h"

namespace pict {

class ImageDocument {
 public:
  // Start-up: a blank white 100 x 100 image whose surface is history slot 0.
  explicit ImageDocument(WindowEnvironment& env);

  BitmapInfoHeader info;
  Bitmap32 committed;
  Bitmap32* surface = nullptr;  // owned by `history`; always its current slot
  BitmapInfoHeader zoomedInfo;
  ZoomedView zoomedView;
  uint32_t zoomShift = 0;
  uint32_t zoomFactor = 1;
  std::string fileName;
  uint16_t fileBitDepth = 24;
  UndoHistory history;

  int32_t width() const { return info.biWidth; }
  int32_t height() const { return info.biHeight; }

  // `region` (image pixels, clipped to the image) names what an edit changed; the copies and the
  // re-render touch only those rows and spans, so a small edit costs what it touches.
  // Discards a preview: the surface becomes the committed pixels again.
  void RestoreSurface(const PixelRect& region = kWholeImage);
  // Ends an edit drawn on the surface: the committed pixels take the surface.
  void CommitSurface(const PixelRect& region = kWholeImage);
  // Re-renders the part of the visible zoomed view that shows `region` from the surface and
  // asks for the view to be shown.
  void RefreshZoomedView(const PixelRect& region = kWholeImage);
  void RefreshDisplay();
  // The commit point of every edit: a new history state filled from the committed pixels.
  void CommitEdit();
  // After `committed` and `info` took a new size.
  void RebuildForNewSize();

  Operand SelectOperand();
  void FinishOperandInPlace(const Operand& operand);
  void FinishOperandResized(const Operand& operand);

  // Replaces the image by an opened picture: the history restarts with it as its only state.
  void ReplaceImage(Bitmap32&& picture);
  // Makes the history's current state the document's image (after a step back or forward).
  void InstallCurrentState();
  // Recomputes zoomedInfo from the image size and the zoom, and moves the canvas.
  void RebuildZoomedInfo();

 private:
  WindowEnvironment& env_;
};

}  // namespace pict
