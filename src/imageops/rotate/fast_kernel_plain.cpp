#include <cmath>
#include <cstdint>

#include "imageops/float_image/yuv.h"
#include "imageops/rotate/fast_kernels.h"

namespace pict {
namespace {

// Two lanes: what SSE2 holds.
constexpr int kLanes = 2;
#define PICT_LANES_TARGET
#include "imageops/rotate/fast_weight_lanes.inc"
#undef PICT_LANES_TARGET

// A sum and its bound, settled when both ends of the interval round to the same float.
bool RoundsToOneFloat(double sum, double bound, float& rounded) {
  rounded = static_cast<float>(sum - bound);
  return rounded == static_cast<float>(sum + bound);
}

// The taps of pixel i of the batch: its three vertical sums and their bounds into `sums`, or
// false when a row sum does not round to one float.
bool PlainTaps(const YuvCell* window, size_t stride, const BatchWeights& wx, const BatchWeights& wy,
               int i, BatchSums& sums) {
  double aw[6];
  for (int k = 0; k < 6; ++k) aw[k] = std::abs(wx.w[k][i]);
  double sumY = 0, sumU = 0, sumV = 0;  // vertical sums
  double absY = 0, absU = 0, absV = 0;  // and their sums of magnitudes
  for (int j = 0; j < 6; ++j) {
    const YuvCell* cells = window + static_cast<size_t>(j) * stride;
    double rowY = 0, rowU = 0, rowV = 0, rowAbsY = 0, rowAbsU = 0, rowAbsV = 0;
    for (int k = 0; k < 6; ++k) {
      const double w = wx.w[k][i];
      rowY += cells[k].y * w;
      rowU += cells[k].u * w;
      rowV += cells[k].v * w;
      rowAbsY += std::abs(cells[k].y) * aw[k];
      rowAbsU += std::abs(cells[k].u) * aw[k];
      rowAbsV += std::abs(cells[k].v) * aw[k];
    }
    float fy, fu, fv;
    if (!RoundsToOneFloat(rowY, wx.bound[i] * rowAbsY, fy) ||
        !RoundsToOneFloat(rowU, wx.bound[i] * rowAbsU, fu) ||
        !RoundsToOneFloat(rowV, wx.bound[i] * rowAbsV, fv)) {
      return false;
    }
    const double w = wy.w[j][i];
    const double a = std::abs(w);
    sumY += fy * w;
    sumU += fu * w;
    sumV += fv * w;
    absY += std::abs(fy) * a;
    absU += std::abs(fu) * a;
    absV += std::abs(fv) * a;
  }
  const double values[3] = {sumY, sumU, sumV}, magnitudes[3] = {absY, absU, absV};
  for (int channel = 0; channel < 3; ++channel) {
    sums.value[channel][i] = values[channel];
    sums.bound[channel][i] = wy.bound[i] * magnitudes[channel];
  }
  return true;
}

}  // namespace

void PlainKernel(FastBatch& batch, size_t stride, double boundScale) {
  RunBatch<PlainTaps>(batch, stride, boundScale);
}

}  // namespace pict
