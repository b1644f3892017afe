#pragma once
// The geometry and naming of a rotation series: one square canvas that holds the picture at
// every angle, the angles of the frames, and the file name of each frame.

#include <cstdint>
#include <string>
#include <vector>

namespace pict {

struct SeriesCanvas {
  int64_t side = 0;    // the canvas is side x side
  int64_t left = 0;    // canvas column of the picture's left column
  int64_t bottom = 0;  // canvas storage row of the picture's bottom row
};

// The canvas for a width x height picture (both at least 1): the diagonal of the picture grown
// by one pixel on each axis, rounded up, and made one larger where needed so that the margins
// along that axis come out even.
SeriesCanvas RotationSeriesCanvas(int64_t width, int64_t height);

// 0, step, 2 step, ... below 360 degrees. A step of 360 or more, and a step of 0 or below, give
// only 0.
std::vector<uint32_t> RotationSeriesAngles(int32_t step);

// The file of one frame: the chosen path with its extension (the last dot of the file name and
// what follows) replaced by the angle in at least three digits and ".bmp"; a name without an
// extension keeps all of it. "spin.bmp" and 15 give "spin015.bmp".
std::string RotationSeriesFileName(const std::string& chosenPath, uint32_t degrees);

}  // namespace pict
