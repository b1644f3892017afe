#pragma once
// The part of an animation frame that differs from the frame before it, for writers that draw
// each frame over the last one: the rectangle of change and, where it pays, an index that marks
// the unchanged pixels inside it as transparent.

#include <cstdint>
#include <optional>
#include <span>

#include "formats/gif/index_image.h"

namespace pict {

struct FrameDifference {
  IndexRect rect;
  std::optional<uint8_t> transparentIndex;
  bool operator==(const FrameDifference&) const = default;
};

// The number of indices the difference step may choose a transparent index from: one more than
// the palette's `count` when the colour table has a spare entry (count not a power of two, and
// at least 3), so that an index no pixel uses is free; otherwise `count`.
int DifferenceColourCount(int count);

// Compares two index images of width x height bytes (rows from the top down). The rectangle
// leaves out the leading and trailing rows and columns that are equal in both. With
// `useTransparency`, the largest index below `colourCount` that no changed pixel of the
// rectangle holds becomes transparent and replaces every unchanged pixel of the rectangle; when
// every index is taken there is none. The rectangle's rows are then moved to the start of
// `current`. Equal frames give the top-left pixel alone, so that every frame has a size.
FrameDifference DiffFrames(std::span<uint8_t> current, std::span<const uint8_t> previous,
                           int32_t width, int32_t height, int colourCount, bool useTransparency);

}  // namespace pict
