#include "document/zoomed_view.h"

#include <algorithm>
#include <cstring>

namespace pict {

void RenderZoomedArea(const Bitmap32& surface, uint32_t zoomShift, ZoomRect area, uint32_t* out,
                      size_t outStride) {
  if (outStride == 0) outStride = static_cast<size_t>(area.width);
  const int32_t factor = 1 << zoomShift;
  const int32_t firstColumn = area.x >> zoomShift;
  // Columns of the first source pixel that fall inside the area.
  const int32_t leadRepeat = std::min(factor - (area.x & (factor - 1)), area.width);

  int32_t y = 0;
  while (y < area.height) {
    const int32_t zoomedY = area.y + y;
    const uint32_t* src = surface.row(zoomedY >> zoomShift).data() + firstColumn;
    uint32_t* dst = out + static_cast<size_t>(y) * outStride;
    if (zoomShift == 0) {
      std::memcpy(dst, src, static_cast<size_t>(area.width) * 4);
    } else {
      uint32_t* d = dst;
      uint32_t* end = dst + area.width;
      uint32_t value = *src++;
      for (int32_t i = 0; i < leadRepeat; ++i) *d++ = value;
      while (end - d >= factor) {
        value = *src++;
        for (int32_t i = 0; i < factor; ++i) d[i] = value;
        d += factor;
      }
      if (d < end) std::fill(d, end, *src);
    }
    // The other zoomed rows of the same source row are copies of this one.
    const int32_t rowsLeftInBlock = factor - (zoomedY & (factor - 1));
    const int32_t copies = std::min(rowsLeftInBlock, area.height - y) - 1;
    for (int32_t c = 1; c <= copies; ++c)
      std::memcpy(dst + c * outStride, dst, static_cast<size_t>(area.width) * 4);
    y += copies + 1;
  }
}

void ZoomedView::setViewport(ZoomRect area) {
  // The buffer grows first: should it fail, the old viewport still fits the old buffer.
  const size_t needed = area.empty() ? 0 : static_cast<size_t>(area.width) * area.height;
  if (pixels_.size() < needed) pixels_.resize(needed);
  viewport_ = area;
}

void ZoomedView::clampTo(int32_t zoomedWidth, int32_t zoomedHeight) {
  const int32_t right = std::min(viewport_.x + viewport_.width, zoomedWidth);
  const int32_t bottom = std::min(viewport_.y + viewport_.height, zoomedHeight);
  if (right <= viewport_.x || bottom <= viewport_.y) {
    viewport_ = {};
    return;
  }
  viewport_.width = right - viewport_.x;
  viewport_.height = bottom - viewport_.y;
}

void ZoomedView::render(const Bitmap32& surface, uint32_t zoomShift) {
  if (!viewport_.empty()) RenderZoomedArea(surface, zoomShift, viewport_, pixels_.data());
}

}  // namespace pict

namespace pict {

void ZoomedView::render(const Bitmap32& surface, uint32_t zoomShift, const PixelRect& changed) {
  if (viewport_.empty() || changed.empty()) return;
  // The changed pixels' zoomed blocks, in 64 bits (an 800 % extent passes 2^31).
  const int64_t left = std::max<int64_t>(int64_t{changed.left} << zoomShift, viewport_.x);
  const int64_t top = std::max<int64_t>(int64_t{changed.top} << zoomShift, viewport_.y);
  const int64_t right = std::min<int64_t>(int64_t{changed.right} << zoomShift,
                                          int64_t{viewport_.x} + viewport_.width);
  const int64_t bottom = std::min<int64_t>(int64_t{changed.bottom} << zoomShift,
                                           int64_t{viewport_.y} + viewport_.height);
  if (right <= left || bottom <= top) return;
  const ZoomRect area{static_cast<int32_t>(left), static_cast<int32_t>(top),
                      static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
  const size_t stride = static_cast<size_t>(viewport_.width);
  uint32_t* out = pixels_.data() + static_cast<size_t>(area.y - viewport_.y) * stride +
                  static_cast<size_t>(area.x - viewport_.x);
  RenderZoomedArea(surface, zoomShift, area, out, stride);
}

}  // namespace pict

namespace pict {

void ZoomedView::overlay(const Bitmap32& picture, const Bitmap32* keyed, PixelWord key,
                         const Bitmap32& under, PixelPoint at, uint32_t zoomShift,
                         const PixelRect& within) {
  const PixelRect area =
      within.intersected({at.x, at.y, at.x + picture.width, at.y + picture.height});
  if (viewport_.empty() || area.empty()) return;
  const int64_t left = std::max<int64_t>(int64_t{area.left} << zoomShift, viewport_.x);
  const int64_t top = std::max<int64_t>(int64_t{area.top} << zoomShift, viewport_.y);
  const int64_t right =
      std::min<int64_t>(int64_t{area.right} << zoomShift, int64_t{viewport_.x} + viewport_.width);
  const int64_t bottom =
      std::min<int64_t>(int64_t{area.bottom} << zoomShift, int64_t{viewport_.y} + viewport_.height);
  if (right <= left || bottom <= top) return;
  const size_t stride = static_cast<size_t>(viewport_.width);
  for (int64_t zy = top; zy < bottom; ++zy) {
    const int32_t sy = static_cast<int32_t>(zy >> zoomShift) - at.y;
    const uint32_t* src = picture.row(sy).data();
    const uint32_t* keys = keyed ? keyed->row(sy).data() : nullptr;
    const uint32_t* image = under.row(static_cast<int32_t>(zy >> zoomShift)).data();
    uint32_t* dst = pixels_.data() + static_cast<size_t>(zy - viewport_.y) * stride +
                    static_cast<size_t>(left - viewport_.x);
    if (zoomShift == 0) {
      const size_t count = static_cast<size_t>(right - left);
      const uint32_t* own = src + (left - at.x);
      if (!keys) {
        std::memcpy(dst, own, count * 4);
        continue;
      }
      // The transparent paste at 100 %: a plain select per pixel, which vectorizes.
      const uint32_t* key24 = keys + (left - at.x);
      const uint32_t* beneath = image + left;
      for (size_t i = 0; i < count; ++i)
        dst[i] = (key24[i] & kColorMask) == key ? beneath[i] : own[i];
      continue;
    }
    for (int64_t zx = left; zx < right; ++zx, ++dst) {
      const int32_t ix = static_cast<int32_t>(zx >> zoomShift);
      const int32_t sx = ix - at.x;
      *dst = keys && (keys[sx] & kColorMask) == key ? image[ix] : src[sx];
    }
  }
}

}  // namespace pict
