// Median-cut palette building. All boxes share one copy of the pixels: a box owns a contiguous
// range of it, and a split partitions that range in place. The order of pixels inside a box never
// matters, because everything a box reports is computed from its histograms.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/palette/palette.h"

namespace pict {
namespace {

enum Channel { kRed = 0, kGreen = 1, kBlue = 2 };

using Histogram = std::array<uint32_t, 256>;

uint32_t ChannelOf(uint32_t pixel, int channel) {
  // Red sits in bits 16-23, green in 8-15, blue in 0-7.
  return (pixel >> (16 - 8 * channel)) & 0xFFu;
}

struct ColourBox {
  uint32_t count = 0;
  PixelWord mean = 0;
  std::array<float, 3> spread{};  // red, green, blue
  float totalSpread = 0.0f;
  std::array<Histogram, 3> histograms{};
  size_t begin = 0;  // the box's pixels: [begin, end) of the shared copy
  size_t end = 0;
};

// Mean rounded half up, computed exactly: the quotient plus one when the remainder is at least
// half the count.
uint32_t RoundedMean(uint64_t sum, uint64_t count) {
  return static_cast<uint32_t>(sum / count + (2 * (sum % count) >= count ? 1 : 0));
}

// The sums below are integers far under 2^53 (255^2 x 2^26 pixels at most), so exact integer
// accumulation equals any accumulation in double precision; the one rounding is to single.
void ComputeStatistics(ColourBox& box) {
  std::array<uint32_t, 3> means{};
  std::array<uint64_t, 3> spreads{};
  for (int c = 0; c < 3; ++c) {
    const Histogram& h = box.histograms[c];
    uint64_t sum = 0;
    for (uint32_t v = 0; v < 256; ++v) sum += uint64_t{v} * h[v];
    means[c] = RoundedMean(sum, box.count);
    uint64_t spread = 0;
    for (uint32_t v = 0; v < 256; ++v) {
      const int64_t d = static_cast<int64_t>(v) - static_cast<int64_t>(means[c]);
      spread += static_cast<uint64_t>(d * d) * h[v];
    }
    spreads[c] = spread;
    box.spread[c] = static_cast<float>(spread);
  }
  box.mean = MakePixel(means[kRed], means[kGreen], means[kBlue]);
  box.totalSpread = static_cast<float>(spreads[kRed] + (spreads[kGreen] + spreads[kBlue]));
}

// The first box whose total spread beats every earlier one, or -1 when all are single colours.
int ChooseBoxToSplit(const std::vector<ColourBox>& boxes) {
  int chosen = -1;
  float best = 0.0f;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].totalSpread > best) {
      best = boxes[i].totalSpread;
      chosen = static_cast<int>(i);
    }
  }
  return chosen;
}

// The channel of the largest spread; ties go to green before red and to red before blue.
int ChooseChannel(const ColourBox& box) {
  const float red = box.spread[kRed];
  const float green = box.spread[kGreen];
  const float blue = box.spread[kBlue];
  if (blue > green) return blue > red ? kBlue : kRed;
  return red > green ? kRed : kGreen;
}

// The first value of the upper part: the median value joins the side that leaves the halves
// closer to equal, and the upper side on a tie.
uint32_t FindCut(const Histogram& h, uint32_t count) {
  const uint64_t half = (uint64_t{count} + 1) / 2;
  uint64_t before = 0;
  uint32_t m = 0;
  for (; m < 255; ++m) {
    if (before + h[m] >= half) break;
    before += h[m];
  }
  const uint64_t after = before + h[m];
  return after - half < half - before ? m + 1 : m;
}

ColourBox SplitBox(ColourBox& parent, std::vector<uint32_t>& pixels) {
  const int channel = ChooseChannel(parent);
  const uint32_t cut = FindCut(parent.histograms[channel], parent.count);

  auto first = pixels.begin() + static_cast<std::ptrdiff_t>(parent.begin);
  auto last = pixels.begin() + static_cast<std::ptrdiff_t>(parent.end);
  auto middle =
      std::partition(first, last, [&](uint32_t p) { return ChannelOf(p, channel) < cut; });

  ColourBox lower;
  ColourBox upper;
  lower.begin = parent.begin;
  lower.end = parent.begin + static_cast<size_t>(middle - first);
  upper.begin = lower.end;
  upper.end = parent.end;
  lower.count = static_cast<uint32_t>(lower.end - lower.begin);
  upper.count = parent.count - lower.count;

  // The chosen channel's histogram splits at the cut; the other two are counted over the
  // smaller part and the larger part keeps what remains of the parent's.
  const bool countLower = lower.count <= upper.count;
  ColourBox& counted = countLower ? lower : upper;
  ColourBox& remainder = countLower ? upper : lower;
  const int otherA = channel == kRed ? kGreen : kRed;
  const int otherB = channel == kBlue ? kGreen : kBlue;
  Histogram& countedA = counted.histograms[otherA];
  Histogram& countedB = counted.histograms[otherB];
  for (size_t i = counted.begin; i < counted.end; ++i) {
    ++countedA[ChannelOf(pixels[i], otherA)];
    ++countedB[ChannelOf(pixels[i], otherB)];
  }
  for (int c : {otherA, otherB}) {
    for (int v = 0; v < 256; ++v) {
      remainder.histograms[c][v] = parent.histograms[c][v] - counted.histograms[c][v];
    }
  }
  for (uint32_t v = 0; v < 256; ++v) {
    (v < cut ? lower : upper).histograms[channel][v] = parent.histograms[channel][v];
  }

  ComputeStatistics(lower);
  ComputeStatistics(upper);
  parent = std::move(lower);
  return upper;
}

}  // namespace

int BuildPalette(int maximum, std::span<const uint32_t> pixels, PaletteTable& table) {
  maximum = std::clamp(maximum, 1, static_cast<int>(table.size()));
  std::fill(table.begin(), table.begin() + maximum, 0u);
  if (pixels.empty()) return 1;  // no colours at all: one black entry

  std::vector<uint32_t> copy(pixels.begin(), pixels.end());
  std::vector<ColourBox> boxes;
  boxes.reserve(static_cast<size_t>(maximum));
  boxes.emplace_back();
  ColourBox& first = boxes.front();
  first.count = static_cast<uint32_t>(copy.size());
  first.end = copy.size();
  for (uint32_t p : copy) {
    ++first.histograms[kRed][RedOf(p)];
    ++first.histograms[kGreen][GreenOf(p)];
    ++first.histograms[kBlue][BlueOf(p)];
  }
  ComputeStatistics(first);

  while (static_cast<int>(boxes.size()) < maximum) {
    const int chosen = ChooseBoxToSplit(boxes);
    if (chosen < 0) break;
    ColourBox upper = SplitBox(boxes[static_cast<size_t>(chosen)], copy);
    boxes.push_back(std::move(upper));
  }

  for (size_t i = 0; i < boxes.size(); ++i) table[i] = boxes[i].mean;
  return static_cast<int>(boxes.size());
}

}  // namespace pict
