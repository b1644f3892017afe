// Median-cut palette building. All boxes share one copy of the pixels: a box owns a contiguous
// range of it, and a split partitions that range in place. The order of pixels inside a box never
// matters, because everything a box reports is computed from its histograms. For that reason a
// copy of many pixels may as well be a list of their distinct colours, each with its count: the
// histograms, and so the palette, are the same, and the list is never longer than 2^24.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/large_buffer.h"
#include "formats/palette/palette.h"

namespace pict {
namespace {

enum Channel { kRed = 0, kGreen = 1, kBlue = 2 };

using Histogram = std::array<uint32_t, 256>;

// From this many pixels on, counting them in a table of every colour costs no more than copying
// them.
constexpr uint64_t kCountedFrom = uint64_t{1} << 24;

// A colour and the number of pixels that have it.
struct CountedColour {
  uint32_t colour;
  uint32_t count;
};

uint32_t ColourOf(uint32_t pixel) {
  return pixel;
}
uint32_t ColourOf(const CountedColour& c) {
  return c.colour;
}
uint32_t CountOf(uint32_t) {
  return 1;
}
uint32_t CountOf(const CountedColour& c) {
  return c.count;
}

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

// The sums below are integers far under 2^53 (255^2 x 2^32 pixels at most), so exact integer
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

template <class Pixels>
ColourBox SplitBox(ColourBox& parent, Pixels& pixels) {
  const int channel = ChooseChannel(parent);
  const uint32_t cut = FindCut(parent.histograms[channel], parent.count);

  auto first = pixels.begin() + static_cast<std::ptrdiff_t>(parent.begin);
  auto last = pixels.begin() + static_cast<std::ptrdiff_t>(parent.end);
  auto middle = std::partition(
      first, last, [&](const auto& p) { return ChannelOf(ColourOf(p), channel) < cut; });

  ColourBox lower;
  ColourBox upper;
  lower.begin = parent.begin;
  lower.end = parent.begin + static_cast<size_t>(middle - first);
  upper.begin = lower.end;
  upper.end = parent.end;
  const Histogram& cutHistogram = parent.histograms[channel];
  for (uint32_t v = 0; v < cut; ++v) lower.count += cutHistogram[v];
  upper.count = parent.count - lower.count;

  // The chosen channel's histogram splits at the cut; the other two are counted over the
  // shorter part and the longer part keeps what remains of the parent's.
  const bool countLower = lower.end - lower.begin <= upper.end - upper.begin;
  ColourBox& counted = countLower ? lower : upper;
  ColourBox& remainder = countLower ? upper : lower;
  const int otherA = channel == kRed ? kGreen : kRed;
  const int otherB = channel == kBlue ? kGreen : kBlue;
  Histogram& countedA = counted.histograms[otherA];
  Histogram& countedB = counted.histograms[otherB];
  for (size_t i = counted.begin; i < counted.end; ++i) {
    countedA[ChannelOf(ColourOf(pixels[i]), otherA)] += CountOf(pixels[i]);
    countedB[ChannelOf(ColourOf(pixels[i]), otherB)] += CountOf(pixels[i]);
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

// The median cut over `pixels`, a copy of the pixels or of their counted colours, which it
// reorders.
template <class Pixels>
int MedianCut(int maximum, uint32_t pixelCount, Pixels& pixels, PaletteTable& table) {
  std::vector<ColourBox> boxes;
  boxes.reserve(static_cast<size_t>(maximum));
  boxes.emplace_back();
  ColourBox& first = boxes.front();
  first.count = pixelCount;
  first.end = pixels.size();
  for (const auto& p : pixels) {
    first.histograms[kRed][RedOf(ColourOf(p))] += CountOf(p);
    first.histograms[kGreen][GreenOf(ColourOf(p))] += CountOf(p);
    first.histograms[kBlue][BlueOf(ColourOf(p))] += CountOf(p);
  }
  ComputeStatistics(first);

  while (static_cast<int>(boxes.size()) < maximum) {
    const int chosen = ChooseBoxToSplit(boxes);
    if (chosen < 0) break;
    ColourBox upper = SplitBox(boxes[static_cast<size_t>(chosen)], pixels);
    boxes.push_back(std::move(upper));
  }

  for (size_t i = 0; i < boxes.size(); ++i) table[i] = boxes[i].mean;
  return static_cast<int>(boxes.size());
}

// The distinct colours of the parts' pixels (the low 24 bits), each with its count.
std::vector<CountedColour> CountColours(std::span<const std::span<const uint32_t>> parts) {
  LargeVector<uint32_t> counts(size_t{1} << 24, 0);
  for (std::span<const uint32_t> part : parts)
    for (uint32_t p : part) ++counts[p & kColorMask];
  size_t distinct = 0;
  for (uint32_t c : counts) distinct += c != 0;
  std::vector<CountedColour> colours;
  colours.reserve(distinct);
  for (uint32_t colour = 0; colour < counts.size(); ++colour)
    if (counts[colour] != 0) colours.push_back({colour, counts[colour]});
  return colours;
}

}  // namespace

int BuildPalette(int maximum, std::span<const uint32_t> pixels, PaletteTable& table) {
  const std::span<const uint32_t> parts[] = {pixels};
  return BuildPalette(maximum, parts, table);
}

int BuildPalette(int maximum, std::span<const std::span<const uint32_t>> parts,
                 PaletteTable& table) {
  maximum = std::clamp(maximum, 1, static_cast<int>(table.size()));
  std::fill(table.begin(), table.begin() + maximum, 0u);
  uint64_t pixelCount = 0;
  for (std::span<const uint32_t> part : parts) pixelCount += part.size();
  if (pixelCount == 0) return 1;  // no colours at all: one black entry

  if (pixelCount >= kCountedFrom) {
    std::vector<CountedColour> colours = CountColours(parts);
    return MedianCut(maximum, static_cast<uint32_t>(pixelCount), colours, table);
  }
  std::vector<uint32_t> copy;
  copy.reserve(pixelCount);
  for (std::span<const uint32_t> part : parts) copy.insert(copy.end(), part.begin(), part.end());
  return MedianCut(maximum, static_cast<uint32_t>(pixelCount), copy, table);
}

}  // namespace pict
