#include "document/zoomed_view.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/alpha.h"
#include "core/parallel.h"
#include "core/zoom_shift.h"
#include "document/checkerboard.h"
#include "document/zoom_average.h"

namespace pict {
namespace {

// Four pixel words at once (vector code where the machine has it, plain words elsewhere).
using FourWords = uint32_t __attribute__((vector_size(16)));

// Copies `count` pixels and tells whether any of them is not opaque, in one pass: at 100 % the
// copy is the whole render, and a second pass to look for transparency would cost as much.
bool CopyNoticingTransparency(uint32_t* dst, const uint32_t* src, size_t count) {
  FourWords anyA{}, anyB{};
  size_t i = 0;
  for (; count - i >= 8; i += 8) {
    FourWords a, b;
    std::memcpy(&a, src + i, sizeof a);
    std::memcpy(&b, src + i + 4, sizeof b);
    std::memcpy(dst + i, &a, sizeof a);
    std::memcpy(dst + i + 4, &b, sizeof b);
    anyA |= a;
    anyB |= b;
  }
  anyA |= anyB;
  uint32_t any = anyA[0] | anyA[1] | anyA[2] | anyA[3];
  for (; i < count; ++i) any |= dst[i] = src[i];
  return !IsOpaque(any);
}

// The transparent paste of a row of opaque selection pixels: the image `beneath` where the
// selection's own pixel (`keys`) is the key colour, the shown pixel elsewhere; a plain select,
// four pixels at a time. Tells whether any of the row is left not opaque.
bool SelectRow(uint32_t* dst, const uint32_t* shown, const uint32_t* keys, const uint32_t* beneath,
               size_t count, PixelWord key) {
  FourWords any4{};
  size_t i = 0;
  for (; count - i >= 4; i += 4) {
    FourWords k, under, own;
    std::memcpy(&k, keys + i, sizeof k);
    std::memcpy(&under, beneath + i, sizeof under);
    std::memcpy(&own, shown + i, sizeof own);
    const FourWords skipped = static_cast<FourWords>(k == key);
    const FourWords v = (under & skipped) | (own & ~skipped);
    std::memcpy(dst + i, &v, sizeof v);
    any4 |= v;
  }
  uint32_t any = any4[0] | any4[1] | any4[2] | any4[3];
  for (; i < count; ++i) any |= dst[i] = keys[i] == key ? beneath[i] : shown[i];
  return !IsOpaque(any);
}

// Eight pixel words at once: one AVX2 register.
using EightWords = uint32_t __attribute__((vector_size(32)));

// A whole-screen drag of a partly transparent selection composes a million pixels a step: the
// composite is built also for AVX2, whose 32-bit multiplies are single instructions, and picked
// when the processor has it. Not under ThreadSanitizer, which cannot start a program whose
// functions an ifunc resolver picks.
#if defined(__SANITIZE_THREAD__)
#define PICTORINE_ALSO_FOR_AVX2
#else
#define PICTORINE_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#endif

// The same for a row with selection pixels that are not opaque: the shown pixels elsewhere
// composed over the image (source over).
PICTORINE_ALSO_FOR_AVX2 bool ComposeRow(uint32_t* dst, const uint32_t* shown, const uint32_t* keys,
                                        const uint32_t* beneath, size_t count, PixelWord key) {
  // First as if the image beneath were opaque, eight pixels at a time: ComposeOverOpaque to
  // the same bytes. The bottom's weight is the top byte itself (255 minus alpha), red and blue
  // share a word in 16-bit lanes, and a sum x of two weighted bytes plus 128 gives
  // round(x / 255) as (v + (v >> 8)) >> 8, exactly up to 255 * 255.
  EightWords anyUnder8{};
  size_t i = 0;
  for (; count - i >= 8; i += 8) {
    EightWords k, under, own;
    std::memcpy(&k, keys + i, sizeof k);
    std::memcpy(&under, beneath + i, sizeof under);
    std::memcpy(&own, shown + i, sizeof own);
    const EightWords weightOfUnder = own >> 24;
    const EightWords weightOfOwn = 255 - weightOfUnder;
    EightWords redBlue =
        (own & 0xFF00FF) * weightOfOwn + (under & 0xFF00FF) * weightOfUnder + 0x800080;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    EightWords green = (own >> 8 & 0xFF) * weightOfOwn + (under >> 8 & 0xFF) * weightOfUnder + 0x80;
    green = ((green + (green >> 8)) >> 8) & 0xFF;
    const EightWords skipped = static_cast<EightWords>(k == key);
    const EightWords v = (under & skipped) | ((redBlue | green << 8) & ~skipped);
    std::memcpy(dst + i, &v, sizeof v);
    anyUnder8 |= under;
  }
  uint32_t anyUnder = 0;
  for (size_t lane = 0; lane < 8; ++lane) anyUnder |= anyUnder8[lane];
  for (; i < count; ++i) {
    dst[i] = keys[i] == key ? beneath[i] : ComposeOverOpaque(shown[i], beneath[i]);
    anyUnder |= beneath[i];
  }
  if (IsOpaque(anyUnder)) return false;
  // The image beneath has transparency: the whole row again, composed in full.
  uint32_t any = 0;
  for (i = 0; i < count; ++i) {
    dst[i] = keys[i] == key ? beneath[i] : ComposeOver(shown[i], beneath[i]);
    any |= dst[i];
  }
  return !IsOpaque(any);
}

// One row of a selection as transparent mode pastes it (see SelectRow and ComposeRow).
bool PasteRowTransparently(uint32_t* dst, const uint32_t* shown, const uint32_t* keys,
                           const uint32_t* beneath, size_t count, PixelWord key) {
  // Opaque selection pixels keep today's plain select.
  if (!RowHasTransparency(shown, count)) return SelectRow(dst, shown, keys, beneath, count, key);
  return ComposeRow(dst, shown, keys, beneath, count, key);
}

// A block of 2^s zoomed rows must lie in one row of checkerboard squares for the enlarged rows'
// copies to stay right.
static_assert(kMaxZoomShift <= kCheckerSquareShift);

// Every surface pixel becomes a 2^s x 2^s block: whole rows, each source row produced 2^s
// times and each pixel repeated 2^s times within it. A row whose pixels are not all opaque is
// composed over the checkerboard once made, before it is copied.
void EnlargeArea(const Bitmap32& surface, int32_t zoomShift, ZoomRect area, uint32_t* out,
                 size_t outStride) {
  const int32_t factor = ToZoomed(1, zoomShift);  // the zoomed side of one image pixel
  const int32_t firstColumn = ToImage(area.x, zoomShift);
  // Columns of the first source pixel that fall inside the area.
  const int32_t leadRepeat = std::min(factor - (area.x & (factor - 1)), area.width);

  int32_t y = 0;
  while (y < area.height) {
    const int32_t zoomedY = area.y + y;
    const uint32_t* src = surface.row(ToImage(zoomedY, zoomShift)).data() + firstColumn;
    uint32_t* dst = out + static_cast<size_t>(y) * outStride;
    bool transparent = false;
    if (zoomShift == 0) {
      transparent = CopyNoticingTransparency(dst, src, static_cast<size_t>(area.width));
    } else {
      const int32_t sourceCount = ToImage(area.x + area.width - 1, zoomShift) - firstColumn + 1;
      transparent = RowHasTransparency(src, static_cast<size_t>(sourceCount));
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
    if (transparent) ComposeRowOverChecker(dst, area.width, area.x, zoomedY);
    // The other zoomed rows of the same source row are copies of this one.
    const int32_t rowsLeftInBlock = factor - (zoomedY & (factor - 1));
    const int32_t copies = std::min(rowsLeftInBlock, area.height - y) - 1;
    for (int32_t c = 1; c <= copies; ++c)
      std::memcpy(dst + c * outStride, dst, static_cast<size_t>(area.width) * 4);
    y += copies + 1;
  }
}

}  // namespace

void RenderZoomedArea(const Bitmap32& surface, int32_t zoomShift, ZoomRect area, uint32_t* out,
                      size_t outStride) {
  if (outStride == 0) outStride = static_cast<size_t>(area.width);
  if (zoomShift < 0)
    AverageZoomedArea(surface, zoomShift, area, out, outStride);
  else
    EnlargeArea(surface, zoomShift, area, out, outStride);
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

void ZoomedView::render(const Bitmap32& surface, int32_t zoomShift) {
  if (!viewport_.empty()) RenderZoomedArea(surface, zoomShift, viewport_, pixels_.data());
}

ZoomRect ZoomedView::areaShowing(int32_t zoomShift, const PixelRect& changed) const {
  if (viewport_.empty() || changed.empty()) return {};
  // The zoomed pixels that show a changed pixel: zoomed out, every block it lies in.
  const int32_t left = std::max(ToZoomed(changed.left, zoomShift), viewport_.x);
  const int32_t top = std::max(ToZoomed(changed.top, zoomShift), viewport_.y);
  const int32_t right =
      std::min(ZoomedExtent(changed.right, zoomShift), viewport_.x + viewport_.width);
  const int32_t bottom =
      std::min(ZoomedExtent(changed.bottom, zoomShift), viewport_.y + viewport_.height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

void ZoomedView::renderArea(const Bitmap32& surface, int32_t zoomShift, ZoomRect area) {
  const size_t stride = static_cast<size_t>(viewport_.width);
  uint32_t* out = pixels_.data() + static_cast<size_t>(area.y - viewport_.y) * stride +
                  static_cast<size_t>(area.x - viewport_.x);
  RenderZoomedArea(surface, zoomShift, area, out, stride);
}

void ZoomedView::render(const Bitmap32& surface, int32_t zoomShift, const PixelRect& changed) {
  const ZoomRect area = areaShowing(zoomShift, changed);
  if (!area.empty()) renderArea(surface, zoomShift, area);
}

void ZoomedView::render(const Bitmap32& surface, int32_t zoomShift, const TouchedSpans& changed) {
  const PixelRect image{0, 0, surface.width, surface.height};
  // Zoomed out, the spans of the rows of one block row fall on one zoomed row: a run of them
  // whose blocks overlap or touch is re-rendered as one area, so a steep figure averages each
  // block once instead of once per image row.
  ZoomRect pending;
  for (const RowSpan& s : changed.spans()) {
    const ZoomRect area =
        areaShowing(zoomShift, PixelRect{s.left, s.y, s.right, s.y + 1}.intersected(image));
    if (area.empty()) continue;
    const int32_t pendingRight = pending.x + pending.width;
    if (!pending.empty() && area.y == pending.y && area.height == pending.height &&
        area.x <= pendingRight && pending.x <= area.x + area.width) {
      const int32_t right = std::max(pendingRight, area.x + area.width);
      pending.x = std::min(pending.x, area.x);
      pending.width = right - pending.x;
      continue;
    }
    if (!pending.empty()) renderArea(surface, zoomShift, pending);
    pending = area;
  }
  if (!pending.empty()) renderArea(surface, zoomShift, pending);
}

void ZoomedView::overlay(const Bitmap32& picture, const Bitmap32* keyed, PixelWord key,
                         const Bitmap32& under, PixelPoint at, int32_t zoomShift,
                         const PixelRect& within) {
  const PixelRect area =
      within.intersected({at.x, at.y, at.x + picture.width, at.y + picture.height});
  if (viewport_.empty() || area.empty()) return;
  // Zoomed out, a zoomed pixel shows the average of its block as it will be once the selection
  // is pasted back: the selection's pixels where it covers the block, the image's elsewhere.
  const int64_t left = std::max<int64_t>(ToZoomed(area.left, zoomShift), viewport_.x);
  const int64_t top = std::max<int64_t>(ToZoomed(area.top, zoomShift), viewport_.y);
  const int64_t right = std::min<int64_t>(
      int64_t{ToZoomed(area.right - 1, zoomShift)} + std::max(1, ToZoomed(1, zoomShift)),
      int64_t{viewport_.x} + viewport_.width);
  const int64_t bottom = std::min<int64_t>(
      int64_t{ToZoomed(area.bottom - 1, zoomShift)} + std::max(1, ToZoomed(1, zoomShift)),
      int64_t{viewport_.y} + viewport_.height);
  if (right <= left || bottom <= top) return;
  if (zoomShift < 0) {
    const ZoomRect zoomed{static_cast<int32_t>(left), static_cast<int32_t>(top),
                          static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
    return overlayAveraged(picture, keyed, key, under, at, zoomShift, zoomed);
  }
  auto imageX = [&](int64_t zx) {
    return std::clamp(ToImage(static_cast<int32_t>(zx), zoomShift), area.left, area.right - 1);
  };
  const size_t stride = static_cast<size_t>(viewport_.width);
  for (int64_t zy = top; zy < bottom; ++zy) {
    const int32_t iy =
        std::clamp(ToImage(static_cast<int32_t>(zy), zoomShift), area.top, area.bottom - 1);
    const int32_t sy = iy - at.y;
    const uint32_t* src = picture.row(sy).data();
    const uint32_t* keys = keyed ? keyed->row(sy).data() : nullptr;
    const uint32_t* image = under.row(iy).data();
    uint32_t* dst = pixels_.data() + static_cast<size_t>(zy - viewport_.y) * stride +
                    static_cast<size_t>(left - viewport_.x);
    if (zoomShift == 0) {
      const size_t count = static_cast<size_t>(right - left);
      const uint32_t* own = src + (left - at.x);
      const bool transparent =
          keys ? PasteRowTransparently(dst, own, keys + (left - at.x), image + left, count, key)
               : CopyNoticingTransparency(dst, own, count);
      if (transparent)
        ComposeRowOverChecker(dst, static_cast<int32_t>(count), static_cast<int32_t>(left),
                              static_cast<int32_t>(zy));
      continue;
    }
    for (int64_t zx = left; zx < right; ++zx, ++dst) {
      const int32_t ix = imageX(zx);
      const int32_t sx = ix - at.x;
      const bool skipped = keys && keys[sx] == key;
      uint32_t shown = skipped ? image[ix] : src[sx];
      if (IsOpaque(shown)) {
        *dst = shown;
        continue;
      }
      if (keys && !skipped) shown = ComposeOver(shown, image[ix]);
      *dst = ShownOverChecker(shown, static_cast<int32_t>(zx), static_cast<int32_t>(zy));
    }
  }
}

void ZoomedView::overlayAveraged(const Bitmap32& picture, const Bitmap32* keyed, PixelWord key,
                                 const Bitmap32& under, PixelPoint at, int32_t zoomShift,
                                 ZoomRect zoomed) {
  const int32_t side = 1 << -zoomShift;
  // The selection's pixels inside the image: what the paste-back writes.
  const PixelRect own =
      PixelRect{at.x, at.y, at.x + picture.width, at.y + picture.height}.intersected(
          {0, 0, under.width, under.height});
  // The image columns of the zoomed pixels' blocks, and the selection's part of them.
  const int32_t left = ToImage(zoomed.x, zoomShift);
  const int32_t right =
      std::min(ToImage(zoomed.x + zoomed.width - 1, zoomShift) + side, under.width);
  const int32_t ownLeft = std::clamp(own.left, left, right);
  const int32_t ownRight = std::clamp(own.right, ownLeft, right);
  const auto columns = static_cast<size_t>(right - left);
  // A block row's rows as they will be once pasted back: the image's own rows where the
  // selection does not reach, composed rows in a work space where it does. A large selection
  // (a whole-screen drag step reads it all) is shared among a few workers, each with its own
  // part of the work space, which only grows.
  const size_t spaceRows = columns * static_cast<size_t>(side);
  const int64_t pixelsRead = int64_t{right - left} * side * zoomed.height;
  const unsigned workers = pixelsRead < kAveragePixelsWorthThreads
                               ? 1
                               : WorkerCount(0, static_cast<size_t>(zoomed.height));
  if (blockRows_.size() < spaceRows * workers) blockRows_.resize(spaceRows * workers);
  const size_t stride = static_cast<size_t>(viewport_.width);
  auto averageRows = [&](size_t part) {
    const BlockRange range = RangeOfBlock(static_cast<size_t>(zoomed.height), workers, part);
    uint32_t* space = blockRows_.data() + part * spaceRows;
    std::array<const uint32_t*, 8> rows{};
    for (size_t i = range.first; i < range.last; ++i) {
      const int32_t zy = zoomed.y + static_cast<int32_t>(i);
      const int32_t top = ToImage(zy, zoomShift);
      const int32_t rowCount = std::min(side, under.height - top);
      for (int32_t r = 0; r < rowCount; ++r) {
        const int32_t y = top + r;
        const uint32_t* image = under.row(y).data();
        if (y < own.top || y >= own.bottom || ownLeft == ownRight) {
          rows[static_cast<size_t>(r)] = image + left;
          continue;
        }
        uint32_t* composed = space + static_cast<size_t>(r) * columns;
        std::memcpy(composed, image + left, static_cast<size_t>(ownLeft - left) * 4);
        std::memcpy(composed + (ownRight - left), image + ownRight,
                    static_cast<size_t>(right - ownRight) * 4);
        const uint32_t* src = picture.row(y - at.y).data() + (ownLeft - at.x);
        uint32_t* dst = composed + (ownLeft - left);
        const auto count = static_cast<size_t>(ownRight - ownLeft);
        if (keyed) {
          PasteRowTransparently(dst, src, keyed->row(y - at.y).data() + (ownLeft - at.x),
                                image + ownLeft, count, key);
        } else {
          std::memcpy(dst, src, count * 4);
        }
        rows[static_cast<size_t>(r)] = composed;
      }
      uint32_t* shown = pixels_.data() + static_cast<size_t>(zy - viewport_.y) * stride +
                        static_cast<size_t>(zoomed.x - viewport_.x);
      AverageZoomedRow(zoomShift, rows.data(), rowCount, right - left, shown, zoomed.width);
      ShowRowOverChecker(shown, zoomed.width, zoomed.x, zy);
    }
  };
  if (workers == 1)
    averageRows(0);
  else
    ForEachBlock(workers, workers, averageRows);
}

}  // namespace pict
