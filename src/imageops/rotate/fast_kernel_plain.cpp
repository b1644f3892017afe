#include <algorithm>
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
// false when a row sum does not round to one float. The bounds are relative to sum |c_k w_k|;
// max |c_k| times sum |w_k| is never smaller and needs no product per cell.
bool PlainTaps(const YuvCell* window, size_t stride, const BatchWeights& wx, const BatchWeights& wy,
               int i, BatchSums& sums) {
  double across = 0, upward = 0;  // the sums of the weights' magnitudes
  for (int k = 0; k < 6; ++k) {
    across += std::abs(wx.w[k][i]);
    upward += std::abs(wy.w[k][i]);
  }
  double sumY = 0, sumU = 0, sumV = 0;  // vertical sums
  double maxY = 0, maxU = 0, maxV = 0;  // and the largest row sums they take
  for (int j = 0; j < 6; ++j) {
    const YuvCell* cells = window + static_cast<size_t>(j) * stride;
    double rowY = 0, rowU = 0, rowV = 0, rowMaxY = 0, rowMaxU = 0, rowMaxV = 0;
    for (int k = 0; k < 6; ++k) {
      const double w = wx.w[k][i];
      rowY += cells[k].y * w;
      rowU += cells[k].u * w;
      rowV += cells[k].v * w;
      rowMaxY = std::max(rowMaxY, static_cast<double>(std::abs(cells[k].y)));
      rowMaxU = std::max(rowMaxU, static_cast<double>(std::abs(cells[k].u)));
      rowMaxV = std::max(rowMaxV, static_cast<double>(std::abs(cells[k].v)));
    }
    float fy, fu, fv;
    const double rowBound = wx.bound[i] * across;
    if (!RoundsToOneFloat(rowY, rowBound * rowMaxY, fy) ||
        !RoundsToOneFloat(rowU, rowBound * rowMaxU, fu) ||
        !RoundsToOneFloat(rowV, rowBound * rowMaxV, fv)) {
      return false;
    }
    const double w = wy.w[j][i];
    sumY += fy * w;
    sumU += fu * w;
    sumV += fv * w;
    maxY = std::max(maxY, static_cast<double>(std::abs(fy)));
    maxU = std::max(maxU, static_cast<double>(std::abs(fu)));
    maxV = std::max(maxV, static_cast<double>(std::abs(fv)));
  }
  const double values[3] = {sumY, sumU, sumV}, largest[3] = {maxY, maxU, maxV};
  for (int channel = 0; channel < 3; ++channel) {
    sums.value[channel][i] = values[channel];
    sums.bound[channel][i] = wy.bound[i] * upward * largest[channel];
  }
  return true;
}

}  // namespace

void PlainKernel(FastBatch& batch, size_t stride, double boundScale) {
  RunBatch<PlainTaps>(batch, stride, boundScale);
}

}  // namespace pict
