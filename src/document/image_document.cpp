#include "document/image_document.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace pict {
namespace {

constexpr int32_t kStartWidth = 100;
constexpr int32_t kStartHeight = 100;
constexpr PixelWord kWhite = 0x00FFFFFF;

// The zoomed extent can pass 4 GiB at 800 %; its image size is descriptive only, since the
// view never holds the whole zoomed image, so it saturates instead of wrapping.
BitmapInfoHeader MakeZoomedHeader(int32_t width, int32_t height, uint32_t shift) {
  BitmapInfoHeader h = MakeHeader32(width << shift, height << shift);
  const uint64_t bytes = static_cast<uint64_t>(h.biWidth) * 4u * static_cast<uint64_t>(h.biHeight);
  h.biSizeImage =
      static_cast<uint32_t>(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max()));
  return h;
}

// Copies the part of `from` inside `region` to the same place in `to` (both of one size).
void CopyRegion(const Bitmap32& from, Bitmap32& to, const PixelRect& region) {
  const PixelRect r = ClipToImage(region, from.width, from.height);
  if (r.empty()) return;
  if (r.width == from.width) {
    // Whole rows lie next to each other in memory (bottom-up): one copy.
    const auto top = from.row(r.y + r.height - 1);
    std::memcpy(to.row(r.y + r.height - 1).data(), top.data(),
                static_cast<size_t>(r.width) * static_cast<size_t>(r.height) * 4);
    return;
  }
  for (int32_t y = r.y; y < r.y + r.height; ++y)
    std::memcpy(to.row(y).data() + r.x, from.row(y).data() + r.x, static_cast<size_t>(r.width) * 4);
}

}  // namespace

ImageDocument::ImageDocument(WindowEnvironment& env)
    : info(MakeHeader32(kStartWidth, kStartHeight)),
      committed(kStartWidth, kStartHeight, kWhite),
      zoomedInfo(MakeHeader32(kStartWidth, kStartHeight)),
      env_(env) {
  history.Reset(std::make_unique<Bitmap32>(kStartWidth, kStartHeight, kWhite), info);
  surface = &history.currentSurface();
}

void ImageDocument::RestoreSurface(const PixelRect& region) {
  CopyRegion(committed, *surface, region);
}

void ImageDocument::CommitSurface(const PixelRect& region) {
  CopyRegion(*surface, committed, region);
}

void ImageDocument::RefreshZoomedView(const PixelRect& region) {
  zoomedView.render(*surface, zoomShift, ClipToImage(region, surface->width, surface->height));
  env_.postShowZoomedView();
}

void ImageDocument::RefreshDisplay() {
  RefreshZoomedView();
}

void ImageDocument::CommitEdit() {
  surface = &history.PushSnapshot(committed, info);
}

void ImageDocument::RebuildZoomedInfo() {
  zoomedInfo = MakeZoomedHeader(info.biWidth, info.biHeight, zoomShift);
  zoomedView.clampTo(zoomedInfo.biWidth, zoomedInfo.biHeight);
  env_.moveCanvas(zoomedInfo.biWidth, zoomedInfo.biHeight);
}

void ImageDocument::RebuildForNewSize() {
  RebuildZoomedInfo();
  CommitEdit();
  RefreshDisplay();
  env_.postViewRefresh();
}

Operand ImageDocument::SelectOperand() {
  Operand op;
  op.pixels = &committed;
  op.displayPixels = surface;
  op.info = &info;
  op.width = op.newWidth = info.biWidth;
  op.height = op.newHeight = info.biHeight;
  return op;
}

void ImageDocument::FinishOperandInPlace(const Operand&) {
  CommitEdit();
  RefreshDisplay();
}

void ImageDocument::FinishOperandResized(const Operand&) {
  RebuildForNewSize();
}

void ImageDocument::ReplaceImage(Bitmap32&& picture) {
  info = MakeHeader32(picture.width, picture.height);
  auto newSurface = std::make_unique<Bitmap32>(picture);
  committed = std::move(picture);
  history.Reset(std::move(newSurface), info);
  surface = &history.currentSurface();
  RebuildZoomedInfo();
}

void ImageDocument::InstallCurrentState() {
  surface = &history.currentSurface();
  info = history.currentHeader();
  committed = *surface;  // refilled from the surface in one copy
  RebuildZoomedInfo();
  RefreshDisplay();
  env_.postViewRefresh();
}

}  // namespace pict
