#include "document/image_document.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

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

void CopySpans(const Bitmap32& from, Bitmap32& to, std::span<const RowSpan> spans) {
  for (const RowSpan& s : spans) CopyRegion(from, to, {s.left, s.y, s.right, s.y + 1});
}

// The spans of `region` clipped to the picture.
std::vector<RowSpan> SpansInside(const Bitmap32& b, const PixelRect& region) {
  return SpansOfRect(region.intersected(ImageArea(b)));
}

// A span's record costs as much as three pixels: equal pixels between two changed runs of a
// row are kept with them when there are no more than this.
constexpr int32_t kJoinedGap = 4;

// The runs of `spans` (clipped to the pictures, of one size) where `a` and `b` differ, so that
// an outline across the picture keeps its pixels and not its rectangle.
std::vector<RowSpan> DifferingSpans(const Bitmap32& a, const Bitmap32& b,
                                    std::span<const RowSpan> spans) {
  std::vector<RowSpan> out;
  for (RowSpan s : spans) {
    if (s.y < 0 || s.y >= a.height) continue;
    s.left = std::max(s.left, 0);
    s.right = std::min(s.right, a.width);
    if (s.left >= s.right) continue;
    const uint32_t* ra = a.row(s.y).data();
    const uint32_t* rb = b.row(s.y).data();
    const size_t count = static_cast<size_t>(s.right - s.left);
    if (std::memcmp(ra + s.left, rb + s.left, count * 4) == 0) continue;
    int32_t x = s.left;
    while (x < s.right) {
      while (x < s.right && ra[x] == rb[x]) ++x;
      if (x == s.right) break;
      const int32_t start = x;
      int32_t end = x + 1;  // one past the last differing pixel
      for (x = end; x < s.right; ++x) {
        if (ra[x] != rb[x])
          end = x + 1;
        else if (x - end >= kJoinedGap)
          break;
      }
      out.push_back({s.y, start, end});
      x = end;
    }
  }
  return out;
}

}  // namespace

ImageDocument::ImageDocument(WindowEnvironment& env)
    : env_(env), committed_(kStartWidth, kStartHeight, kWhite) {
  history_.reset();
}

Bitmap32& ImageDocument::surface() {
  if (!ownsSurface()) surface_ = committed_;
  return surface_;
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
  if (ownsSurface()) CopyRegion(committed_, surface_, region);
}

void ImageDocument::restoreSurface(const TouchedSpans& spans) {
  if (ownsSurface()) CopySpans(committed_, surface_, spans.spans());
}

void ImageDocument::commitSurface(const PixelRect& region) {
  if (!ownsSurface()) return;  // nothing was drawn
  if (stepOpen_) {
    try {
      keepSurfaceChanges(SpansInside(committed_, region));
    } catch (...) {
      giveUpDrawnEdit();
      restoreSurface(region);
      throw;
    }
  }
  const bool replacedTransparency = transparent_ && committedHasTransparency(region);
  CopyRegion(surface_, committed_, region);
  releaseSurface();
  noteCommitted(replacedTransparency, committedHasTransparency(region));
}

void ImageDocument::commitSurface(const TouchedSpans& spans) {
  if (!ownsSurface()) return;  // nothing was drawn
  if (stepOpen_) {
    try {
      keepSurfaceChanges(spans.spans());
    } catch (...) {
      giveUpDrawnEdit();
      restoreSurface(spans);
      throw;
    }
  }
  const bool replacedTransparency = transparent_ && committedHasTransparency(spans);
  CopySpans(surface_, committed_, spans.spans());
  releaseSurface();
  noteCommitted(replacedTransparency, committedHasTransparency(spans));
}

void ImageDocument::keepSurfaceChanges(std::span<const RowSpan> spans) {
  history_.keepSpans(committed_, DifferingSpans(surface_, committed_, spans));
}

void ImageDocument::giveUpDrawnEdit() noexcept {
  if (history_.newestIsEmpty()) history_.abandonStep();
  stepOpen_ = false;
}

void ImageDocument::revertCommitted(const PixelRect& region) {
  if (ownsSurface()) CopyRegion(surface_, committed_, region);
}

bool ImageDocument::committedHasTransparency(const PixelRect& region) const {
  const PixelRect area = region.intersected(ImageArea(committed_));
  for (int32_t y = area.top; y < area.bottom; ++y) {
    if (HasTransparency(committed_.row(y).subspan(static_cast<size_t>(area.left),
                                                  static_cast<size_t>(area.width()))))
      return true;
  }
  return false;
}

bool ImageDocument::committedHasTransparency(const TouchedSpans& spans) const {
  const PixelRect image = ImageArea(committed_);
  for (const RowSpan& span : spans.spans()) {
    const PixelRect run = PixelRect{span.left, span.y, span.right, span.y + 1}.intersected(image);
    if (!run.empty() && HasTransparency(committed_.row(run.top).subspan(
                            static_cast<size_t>(run.left), static_cast<size_t>(run.width()))))
      return true;
  }
  return false;
}

void ImageDocument::noteCommitted(bool replacedTransparency, bool wroteTransparency) {
  // The transparency outside what was written is still there: the whole picture needs a look
  // only when the pixels written over held some and the new ones hold none.
  setTransparent(wroteTransparency ||
                 (transparent_ && (!replacedTransparency || HasTransparency(committed_))));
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
  const Bitmap32& s = std::as_const(*this).surface();
  zoomedView_.render(s, zoomShift_, region.intersected(ImageArea(s)));
  if (selection_.active) renderSelection(region);
  env_.postShowZoomedView();
}

void ImageDocument::refreshZoomedView(const TouchedSpans& spans) {
  zoomedView_.render(std::as_const(*this).surface(), zoomShift_, spans);
  env_.postShowZoomedView();
}

void ImageDocument::refreshDisplay() {
  refreshZoomedView();
}

void ImageDocument::beginEdit() {
  surface();  // the copy the edit is drawn on, first
  history_.beginStep();
  stepOpen_ = true;
}

void ImageDocument::commitEdit(const PixelRect& changedInPlace) {
  beginStepKeepingInPlaceChanges(SpansInside(committed_, changedInPlace));
  releaseSurface();
  stepOpen_ = true;
  // The pixels written over are gone from the committed ones: taken as transparent.
  noteCommitted(true, committedHasTransparency(changedInPlace));
}

void ImageDocument::commitEdit() {
  surface();  // a drawing may follow: its copy comes first
  const std::vector<RowSpan> spans = SpansInside(committed_, kWholeImage);
  beginStepKeepingInPlaceChanges(spans);
  CopySpans(committed_, surface_, spans);
  stepOpen_ = true;
}

void ImageDocument::beginStepKeepingInPlaceChanges(std::span<const RowSpan> spans) {
  history_.beginStep();
  // Without a copy of its own the surface is the committed pixels: nothing was written.
  if (!ownsSurface()) return;
  try {
    history_.keepSpans(surface_, DifferingSpans(surface_, committed_, spans));
  } catch (...) {
    history_.abandonStep();
    throw;
  }
}

void ImageDocument::beginInPlaceEdit(const PixelRect& area) {
  const std::vector<RowSpan> spans = SpansInside(committed_, area);
  history_.beginStep();
  try {
    history_.keepSpans(committed_, spans);
  } catch (...) {
    history_.abandonStep();
    throw;
  }
  stepOpen_ = true;
}

void ImageDocument::finishInPlaceEdit(const PixelRect& area) {
  if (ownsSurface()) CopyRegion(committed_, surface_, area);
  // The pixels written over are gone from the committed ones: taken as transparent.
  noteCommitted(true, committedHasTransparency(area));
}

void ImageDocument::commitWholePicture(Bitmap32&& before) {
  history_.beginStep();  // may throw: nothing changed yet
  history_.keepPicture(std::move(before));
  releaseSurface();
  stepOpen_ = true;
}

void ImageDocument::rebuildZoomedInfo() {
  const BitmapInfoHeader zoomed = zoomedInfo();
  zoomedView_.clampTo(zoomed.biWidth, zoomed.biHeight);
  env_.moveCanvas(zoomed.biWidth, zoomed.biHeight);
}

void ImageDocument::rebuildForNewSize(Bitmap32&& before) {
  commitWholePicture(std::move(before));  // the one step that can fail: nothing changed yet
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
  // The surface's copy shows the picture as it was while the operation writes the committed
  // pixels, and becomes the history's record of it.
  op.pixels = &committed_;
  op.displayPixels = &surface();
  return op;
}

void ImageDocument::finishOperandInPlace(const Operand& operand) {
  if (operand.isSelection) {
    rebuildSelectionSurface();
    return;
  }
  commitWholePicture(std::move(surface_));
  rescanTransparency();
  refreshDisplay();
}

void ImageDocument::finishOperandResized(const Operand& operand) {
  if (operand.isSelection) {
    rebuildSelectionSurface();
    env_.postViewRefresh();
    return;
  }
  rebuildForNewSize(std::move(surface_));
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
  if (committed_.width == surface_.width && committed_.height == surface_.height) {
    revertCommitted(kWholeImage);
  }
  releaseSurface();
  rescanTransparency();
  refreshDisplay();
}

ImageDocument::PreparedImage ImageDocument::PrepareImage(Bitmap32&& picture) {
  PreparedImage image;
  image.transparent = HasTransparency(picture);
  image.pixels = std::move(picture);
  return image;
}

void ImageDocument::replaceImage(PreparedImage&& image) {
  committed_ = std::move(image.pixels);
  releaseSurface();
  selection_ = FloatingSelection{};  // opening a file discards the selection
  history_.reset();
  stepOpen_ = false;
  transparent_ = image.transparent;  // whoever opens it shows the view again
  rebuildZoomedInfo();
}

bool ImageDocument::stepBack() {
  return installStep(true);
}

bool ImageDocument::stepForward() {
  return installStep(false);
}

bool ImageDocument::installStep(bool back) {
  if (back ? !history_.canUndo() : !history_.canRepeat()) return false;
  // The steps swap pixels and allocate nothing, and the surface is the committed pixels again.
  back ? history_.stepBack(committed_) : history_.stepForward(committed_);
  stepOpen_ = false;
  releaseSurface();
  transparent_ = HasTransparency(committed_);  // the view is refreshed just below
  rebuildZoomedInfo();
  refreshDisplay();
  env_.postViewRefresh();
  return true;
}

}  // namespace pict
