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

bool PlainKernel(const YuvCell* window, size_t stride, const AxisOffset& x, const AxisOffset& y,
                 double boundScale, PixelWord& out) {
  AxisWeights wx, wy;
  PlainLanczos3Weights(x, boundScale, wx);
  PlainLanczos3Weights(y, boundScale, wy);
  double aw[6];
  for (int i = 0; i < 6; ++i) aw[i] = std::abs(wx.w[i]);
  double sumY = 0, sumU = 0, sumV = 0;  // vertical sums
  double absY = 0, absU = 0, absV = 0;  // and their sums of magnitudes
  for (int j = 0; j < 6; ++j) {
    const YuvCell* cells = window + static_cast<size_t>(j) * stride;
    double rowY = 0, rowU = 0, rowV = 0, rowAbsY = 0, rowAbsU = 0, rowAbsV = 0;
    for (int i = 0; i < 6; ++i) {
      const double w = wx.w[i];
      rowY += cells[i].y * w;
      rowU += cells[i].u * w;
      rowV += cells[i].v * w;
      rowAbsY += std::abs(cells[i].y) * aw[i];
      rowAbsU += std::abs(cells[i].u) * aw[i];
      rowAbsV += std::abs(cells[i].v) * aw[i];
    }
    float fy, fu, fv;
    if (!RoundsToOneFloat(rowY, wx.bound * rowAbsY, fy) ||
        !RoundsToOneFloat(rowU, wx.bound * rowAbsU, fu) ||
        !RoundsToOneFloat(rowV, wx.bound * rowAbsV, fv)) {
      return false;
    }
    const double w = wy.w[j];
    const double a = std::abs(w);
    sumY += fy * w;
    sumU += fu * w;
    sumV += fv * w;
    absY += std::abs(fy) * a;
    absU += std::abs(fu) * a;
    absV += std::abs(fv) * a;
  }
  return fast::YuvToRgbWithin(sumY, sumU, sumV, wy.bound * absY, wy.bound * absU, wy.bound * absV,
                              out);
}

}  // namespace pict
