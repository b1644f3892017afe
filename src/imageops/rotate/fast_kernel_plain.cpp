#include <cmath>

#include "imageops/rotate/fast_kernels.h"

namespace pict {
namespace {

// A sum and its bound, settled when both ends of the interval round to the same float.
bool RoundsToOneFloat(double sum, double bound, float& rounded) {
  rounded = static_cast<float>(sum - bound);
  return rounded == static_cast<float>(sum + bound);
}

}  // namespace

bool PlainKernel(const YuvCell* window, size_t stride, const AxisWeights& wx, const AxisWeights& wy,
                 PixelWord& out) {
  double y = 0, u = 0, v = 0;     // vertical sums
  double ay = 0, au = 0, av = 0;  // and their sums of magnitudes
  for (int j = 0; j < 6; ++j) {
    const YuvCell* cells = window + static_cast<size_t>(j) * stride;
    double rowY = 0, rowU = 0, rowV = 0, absY = 0, absU = 0, absV = 0;
    for (int i = 0; i < 6; ++i) {
      const double w = wx.w[i];
      const double aw = std::abs(w);
      rowY += cells[i].y * w;
      rowU += cells[i].u * w;
      rowV += cells[i].v * w;
      absY += std::abs(cells[i].y) * aw;
      absU += std::abs(cells[i].u) * aw;
      absV += std::abs(cells[i].v) * aw;
    }
    float fy, fu, fv;
    if (!RoundsToOneFloat(rowY, wx.bound * absY, fy) ||
        !RoundsToOneFloat(rowU, wx.bound * absU, fu) ||
        !RoundsToOneFloat(rowV, wx.bound * absV, fv)) {
      return false;
    }
    const double w = wy.w[j];
    const double aw = std::abs(w);
    y += fy * w;
    u += fu * w;
    v += fv * w;
    ay += std::abs(fy) * aw;
    au += std::abs(fu) * aw;
    av += std::abs(fv) * aw;
  }
  return fast::YuvToRgbWithin(y, u, v, wy.bound * ay, wy.bound * au, wy.bound * av, out);
}

}  // namespace pict
