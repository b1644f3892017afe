#include "document/image_document.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "core/alpha.h"
#include "core/zoom_shift.h"

namespace pict {
namespace {

constexpr int32_t kStartWidth = 100;
constexpr int32_t kStartHeight = 100;
constexpr PixelWord kWhite = 0x00FFFFFF;

PixelRect ImageArea(const Bitmap32& b) {
  return {0, 0, b.width, b.height};
}

// Copies the part of `from` inside `region` to the same place in `to` (both of one size).
void CopyRegion(const Bitmap32& from, Bitmap32& to, const PixelRect& region) {
  const PixelRect r = region.intersected(ImageArea(from));
  if (r.empty()) return;
  if (r.width() == from.width) {
    // Whole rows lie next to each other in memory (bottom-up): one copy.
    std::memcpy(to.row(r.bottom - 1).data(), from.row(r.bottom - 1).data(),
                static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()) * 4);
    return;
  }
  for (int32_t y = r.top; y < r.bottom; ++y)
    std::memcpy(to.row(y).data() + r.left, from.row(y).data() + r.left,
                static_cast<size_t>(r.width()) * 4);
}

void CopySpans(const Bitmap32& from, Bitmap32& to, const TouchedSpans& spans) {
  for (const RowSpan& s : spans.spans()) CopyRegion(from, to, {s.left, s.y, s.right, s.y + 1});
}

}  // namespace

ImageDocument::ImageDocument(WindowEnvironment& env)
    : env_(env), committed_(kStartWidth, kStartHeight, kWhite) {
  history_.reset(std::make_unique<Bitmap32>(committed_));
}

BitmapInfoHeader ImageDocument::zoomedInfo() const {
  // The zoomed extent can pass 4 GiB at 800 %: the image size saturates instead of wrapping.
  BitmapInfoHeader h =
      MakeHeader32(ZoomedExtent(width(), zoomShift_), ZoomedExtent(height(), zoomShift_));
  const uint64_t bytes = static_cast<uint64_t>(h.biWidth) * 4u * static_cast<uint64_t>(h.biHeight);
  h.biSizeImage =
      static_cast<uint32_t>(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max()));
  return h;
}

void ImageDocument::setZoomShift(int32_t shift) {
  zoomShift_ = std::clamp(shift, kMinZoomShift, kMaxZoomShift);
  // The selection no longer stands where it was taken from, as far as Clear and Cut are concerned.
  if (selection_.active) selection_.fillHoleOnClear = false;
  rebuildZoomedInfo();
}

void ImageDocument::setViewport(ZoomRect area) {
  zoomedView_.setViewport(area);
}

void ImageDocument::restoreSurface(const PixelRect& region) {
  CopyRegion(committed_, surface(), region);
}

void ImageDocument::restoreSurface(const TouchedSpans& spans) {
  CopySpans(committed_, surface(), spans);
}

void ImageDocument::commitSurface(const PixelRect& region) {
  CopyRegion(surface(), committed_, region);
  noteCommitted(region);
}

void ImageDocument::commitSurface(const TouchedSpans& spans) {
  CopySpans(surface(), committed_, spans);
  noteCommitted(spans);
}

void ImageDocument::noteCommitted(const PixelRect& touched) {
  const PixelRect area = touched.intersected(ImageArea(committed_));
  bool found = false;
  for (int32_t y = area.top; y < area.bottom && !found; ++y)
    found = HasTransparency(committed_.row(y).subspan(static_cast<size_t>(area.left),
                                                      static_cast<size_t>(area.width())));
  noteCommittedTransparency(found);
}

void ImageDocument::noteCommitted(const TouchedSpans& touched) {
  const PixelRect image = ImageArea(committed_);
  bool found = false;
  for (const RowSpan& span : touched.spans()) {
    const PixelRect run = PixelRect{span.left, span.y, span.right, span.y + 1}.intersected(image);
    if (run.empty()) continue;
    found = HasTransparency(committed_.row(run.top).subspan(static_cast<size_t>(run.left),
                                                            static_cast<size_t>(run.width())));
    if (found) break;
  }
  noteCommittedTransparency(found);
}

void ImageDocument::noteCommittedTransparency(bool touchedHasTransparency) {
  setTransparent(touchedHasTransparency || (transparent_ && HasTransparency(committed_)));
}

void ImageDocument::rescanTransparency() {
  setTransparent(HasTransparency(committed_));
}

void ImageDocument::setTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  env_.postViewRefresh();  // the status bar's depth follows
}

void ImageDocument::refreshZoomedView(const PixelRect& region) {
  const Bitmap32& s = surface();
  zoomedView_.render(s, zoomShift_, region.intersected(ImageArea(s)));
  if (selection_.active) renderSelection(region);
  env_.postShowZoomedView();
}

void ImageDocument::refreshZoomedView(const TouchedSpans& spans) {
  zoomedView_.render(surface(), zoomShift_, spans);
  env_.postShowZoomedView();
}

void ImageDocument::refreshDisplay() {
  refreshZoomedView();
}

void ImageDocument::commitEdit() {
  history_.pushSnapshot(committed_);
}

void ImageDocument::rebuildZoomedInfo() {
  const BitmapInfoHeader zoomed = zoomedInfo();
  zoomedView_.clampTo(zoomed.biWidth, zoomed.biHeight);
  env_.moveCanvas(zoomed.biWidth, zoomed.biHeight);
}

void ImageDocument::rebuildForNewSize() {
  commitEdit();  // the one step that can fail: nothing has changed before it
  rescanTransparency();
  rebuildZoomedInfo();
  refreshDisplay();
  env_.postViewRefresh();
}

Operand ImageDocument::selectOperand() {
  Operand op;
  if (selection_.active) {
    op.pixels = &selection_.pixels;
    op.displayPixels = &selection_.display;
    op.isSelection = true;
    return op;
  }
  op.pixels = &committed_;
  op.displayPixels = &surface();
  return op;
}

void ImageDocument::finishOperandInPlace(const Operand& operand) {
  if (operand.isSelection) {
    rebuildSelectionSurface();
    return;
  }
  commitEdit();
  rescanTransparency();
  refreshDisplay();
}

void ImageDocument::finishOperandResized(const Operand& operand) {
  if (operand.isSelection) {
    rebuildSelectionSurface();
    env_.postViewRefresh();
    return;
  }
  rebuildForNewSize();
}

void ImageDocument::abandonOperand(Operand& operand) {
  if (operand.isSelection) {
    // The operations fail before they write in place; a result of another size is undone,
    // and the display (perhaps a preview) is shown from the pixels again.
    if (!operand.replaced.empty()) selection_.pixels = std::move(operand.replaced);
    recomposeSelection();
    return;
  }
  if (!operand.replaced.empty()) committed_ = std::move(operand.replaced);
  // The surface still holds the image as it was before the command, at the committed size.
  if (committed_.width == surface().width && committed_.height == surface().height) {
    CopyRegion(surface(), committed_, kWholeImage);
  }
  rescanTransparency();
  refreshDisplay();
}

ImageDocument::PreparedImage ImageDocument::PrepareImage(Bitmap32&& picture) {
  PreparedImage image;
  image.surface = std::make_unique<Bitmap32>(picture);
  image.transparent = HasTransparency(picture);
  image.pixels = std::move(picture);
  return image;
}

void ImageDocument::replaceImage(PreparedImage&& image) {
  committed_ = std::move(image.pixels);
  selection_ = FloatingSelection{};  // opening a file discards the selection
  history_.reset(std::move(image.surface));
  transparent_ = image.transparent;  // whoever opens it shows the view again
  rebuildZoomedInfo();
}

bool ImageDocument::stepBack() {
  return installState(history_.undoCount - 1, true);
}

bool ImageDocument::stepForward() {
  return installState(history_.undoCount + 1, false);
}

bool ImageDocument::installState(int slot, bool back) {
  if (back ? history_.undoCount == 0 : history_.redoCount == 0) return false;
  const Bitmap32& target = *history_.slotSurface(slot);
  if (target.width == committed_.width && target.height == committed_.height) {
    std::memcpy(committed_.pixels.data(), target.pixels.data(), target.byteSize());
  } else {
    Bitmap32 refilled = target;  // may throw: nothing changed yet
    committed_ = std::move(refilled);
  }
  back ? history_.stepBack() : history_.stepForward();
  transparent_ = HasTransparency(committed_);  // the view is refreshed just below
  rebuildZoomedInfo();
  refreshDisplay();
  env_.postViewRefresh();
  return true;
}

}  // namespace pict
