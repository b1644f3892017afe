/*
 * Checks the three steps that reduce a picture to a palette: BuildPalette splits the pixels'
 * colours into groups and stores each group's rounded mean, LookupPalette finds the nearest entry
 * for a colour, and DitherToPalette replaces pixels in place while passing each one's error on.
 * The table and its count go from the first step into the other two. Many expectations depend on
 * exact tie-breaking, rounding and order, so a change that merely gives a similar picture will
 * fail here. Random input comes from fixed seeds and is the same on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "formats/palette/palette.h"

namespace pict {
namespace {

std::vector<uint32_t> Repeat(uint32_t colour, size_t n) {
  return std::vector<uint32_t>(n, colour);
}

void Append(std::vector<uint32_t>& to, const std::vector<uint32_t>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Copies just the used part of the table, so that a comparison ignores whatever lies behind the
// count.
std::vector<uint32_t> Entries(const PaletteTable& table, int count) {
  return {table.begin(), table.begin() + count};
}

// ---- BuildPalette ----

TEST(BuildPalette, OneColourGivesOneEntryAndClearsTheRest) {
  PaletteTable table;
  // The filler is not zero, so an entry that BuildPalette failed to clear would show up in the
  // check below.
  table.fill(0x00ABCDEFu);
  const auto pixels = Repeat(MakePixel(10, 20, 30), 7);
  EXPECT_EQ(BuildPalette(256, pixels, table), 1);
  EXPECT_EQ(table[0], MakePixel(10, 20, 30));
  EXPECT_TRUE(std::all_of(table.begin() + 1, table.end(), [](uint32_t e) { return e == 0; }));
}

TEST(BuildPalette, SixteenLeavesLaterEntriesAlone) {
  PaletteTable table;
  // The table always has room for 256 entries, but a maximum of 16 covers only 0 to 15. Those are
  // filled or cleared, and entry 16 must still hold the filler.
  table.fill(0x00ABCDEFu);
  EXPECT_EQ(BuildPalette(16, Repeat(0x123456u, 3), table), 1);
  EXPECT_EQ(table[15], 0u);
  EXPECT_EQ(table[16], 0x00ABCDEFu);
}

TEST(BuildPalette, FewDistinctColoursComeBackExactly) {
  std::mt19937 random(7);
  for (int maximum : {16, 256}) {
    std::vector<uint32_t> colours;
    while (static_cast<int>(colours.size()) < maximum) {
      const uint32_t c = random() & kColorMask;
      // Repeats are rejected so that the number of distinct colours equals the maximum exactly.
      // Then each entry can stand for a single colour, whose mean is the colour itself.
      if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
    std::vector<uint32_t> pixels;
    for (size_t i = 0; i < colours.size(); ++i) {
      // Top bytes are ignored, and counts differ from colour to colour.
      Append(pixels, Repeat(colours[i] | 0xFF000000u, 1 + i % 5));
    }
    std::shuffle(pixels.begin(), pixels.end(), random);
    PaletteTable table{};
    ASSERT_EQ(BuildPalette(maximum, pixels, table), maximum);
    // The order of the entries depends on the order of the splits, so both sides are sorted and
    // only the set of colours is compared.
    auto got = Entries(table, maximum);
    std::sort(got.begin(), got.end());
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(got, colours) << "maximum " << maximum;
  }
}

TEST(BuildPalette, EqualSpreadsSplitTheLowerSlotFirst) {
  // Red 0, 10 | 100, 110: both halves have spread 50. Splitting slot 0 first puts 10 in slot 2.
  const std::vector<uint32_t> pixels = {MakePixel(100, 0, 0), MakePixel(0, 0, 0),
                                        MakePixel(110, 0, 0), MakePixel(10, 0, 0)};
  PaletteTable table{};
  // The first cut leaves 0 and 10 in slot 0 and 100 and 110 in slot 1, each with spread 2 * 5 * 5
  // = 50. A split keeps the lower part in its slot and puts the upper part in the next free one,
  // so 10 goes to slot 2 and then 110 to slot 3.
  ASSERT_EQ(BuildPalette(16, pixels, table), 4);
  EXPECT_EQ(Entries(table, 4), (std::vector<uint32_t>{MakePixel(0, 0, 0), MakePixel(100, 0, 0),
                                                      MakePixel(10, 0, 0), MakePixel(110, 0, 0)}));
}

TEST(BuildPalette, SpreadsAreComparedInSinglePrecision) {
  // After the first cut (on red) slot 0 has green spread 20000000 and slot 1 has 20000001; both
  // round to the same float, so slot 0 is split first although slot 1's exact spread is larger.
  std::vector<uint32_t> pixels;
  // Slot 0 gets 2,000 pixels, each 100 away from the green mean: 2,000 * 10,000 = 20,000,000. The
  // extra pixel with green 101 adds about 1 to slot 1. Above 2^24 a float holds only even whole
  // numbers, so 20,000,001 becomes 20,000,000.
  Append(pixels, Repeat(MakePixel(0, 0, 0), 1000));
  Append(pixels, Repeat(MakePixel(0, 200, 0), 1000));
  Append(pixels, Repeat(MakePixel(255, 0, 0), 1000));
  Append(pixels, Repeat(MakePixel(255, 200, 0), 1000));
  pixels.push_back(MakePixel(255, 101, 0));
  PaletteTable table{};
  ASSERT_EQ(BuildPalette(16, pixels, table), 5);
  // Comparing in double would split slot 1 first and put (255, 200, 0) in slot 2. The single pixel
  // with green 101 stays with the lower part of slot 1 at that split, so it only gets an entry of
  // its own, slot 4, at the last one.
  EXPECT_EQ(Entries(table, 5),
            (std::vector<uint32_t>{MakePixel(0, 0, 0), MakePixel(255, 0, 0), MakePixel(0, 200, 0),
                                   MakePixel(255, 200, 0), MakePixel(255, 101, 0)}));
}

TEST(BuildPalette, ManyPixelsAreCountedByColourToTheSamePalette) {
  // From 2^24 pixels on, the colours are counted instead of copied; the pixels may come in
  // parts, as an animation's frames do.
  constexpr size_t kEach = size_t{1} << 22;
  // Four parts of 2^22 pixels reach 2^24 together, though none does alone. The third has its top
  // byte set, which must be ignored when counting too, and the expected table is that of the
  // four-pixel test above.
  const std::vector<uint32_t> reds[] = {
      Repeat(MakePixel(100, 0, 0), kEach), Repeat(MakePixel(0, 0, 0), kEach),
      Repeat(MakePixel(110, 0, 0) | 0xFF000000u, kEach), Repeat(MakePixel(10, 0, 0), kEach)};
  const std::span<const uint32_t> parts[] = {reds[0], reds[1], reds[2], reds[3]};
  PaletteTable table{};
  ASSERT_EQ(BuildPalette(16, parts, table), 4);
  EXPECT_EQ(Entries(table, 4), (std::vector<uint32_t>{MakePixel(0, 0, 0), MakePixel(100, 0, 0),
                                                      MakePixel(10, 0, 0), MakePixel(110, 0, 0)}));

  std::vector<uint32_t> colours;
  std::vector<uint32_t> pixels;
  pixels.reserve(size_t{1} << 24);
  // 256 colours of 2^16 pixels each make 2^24 pixels, again just enough for counting. The red
  // values all differ, so the colours do too, whatever green and blue are.
  for (uint32_t i = 0; i < 256; ++i) {
    colours.push_back(MakePixel(i, (i * 37) & 255, 255 - i));
    Append(pixels, Repeat(colours.back(), size_t{1} << 16));
  }
  ASSERT_EQ(BuildPalette(256, pixels, table), 256);
  auto got = Entries(table, 256);
  std::sort(got.begin(), got.end());
  std::sort(colours.begin(), colours.end());
  EXPECT_EQ(got, colours);
}

// One input for a single split. The entries are the rounded means of the two parts, so they show
// both which channel was cut and on which side the middle value fell.
struct SplitCase {
  const char* name;
  std::vector<uint32_t> pixels;
  uint32_t lower;  // entry 0 after one split
  uint32_t upper;  // entry 1
};

TEST(BuildPalette, FirstSplitChoosesChannelAndCut) {
  // The tie cases fix the preference as green, then red, then blue. In the first, red and green
  // both run from 0 to 10; cutting green leaves red 0 and 10 in each part, so both means have red
  // 5. Cutting red would give (0, 5, 0) and (10, 5, 0) instead.
  const SplitCase cases[] = {
      {"red and green tie: green",
       {MakePixel(0, 0, 0), MakePixel(0, 10, 0), MakePixel(10, 0, 0), MakePixel(10, 10, 0)},
       MakePixel(5, 0, 0),
       MakePixel(5, 10, 0)},
      {"red and blue tie: red",
       {MakePixel(0, 0, 0), MakePixel(0, 0, 10), MakePixel(10, 0, 0), MakePixel(10, 0, 10)},
       MakePixel(0, 0, 5),
       MakePixel(10, 0, 5)},
      {"blue largest",
       {MakePixel(0, 0, 0), MakePixel(3, 3, 50), MakePixel(0, 3, 0), MakePixel(3, 0, 50)},
       MakePixel(0, 2, 0),
       MakePixel(3, 2, 50)},
      {"values 0 and 1: one pixel each side",
       {MakePixel(0, 0, 0), MakePixel(1, 0, 0)},
       0,
       MakePixel(1, 0, 0)},
      // Red 0 x1, 10 x2, 20 x1: value 10 overshoots half by 1 and leaving it out undershoots by
      // 1, so it joins the upper part (mean 40 / 3 = 13.3).
      {"balanced median joins the upper part",
       {MakePixel(0, 0, 0), MakePixel(10, 0, 0), MakePixel(10, 0, 0), MakePixel(20, 0, 0)},
       0,
       MakePixel(13, 0, 0)},
      // Red 0 x1, 10 x3, 20 x1: value 10 joins the lower part, whose mean 7.5 rounds up to 8.
      {"closer median joins the lower part",
       {MakePixel(0, 0, 0), MakePixel(10, 0, 0), MakePixel(10, 0, 0), MakePixel(10, 0, 0),
        MakePixel(20, 0, 0)},
       MakePixel(8, 0, 0),
       MakePixel(20, 0, 0)},
  };
  for (const auto& c : cases) {
    PaletteTable table{};
    // A maximum of 2 stops after the first split, so the table shows that split's two parts and
    // nothing later.
    ASSERT_EQ(BuildPalette(2, c.pixels, table), 2) << c.name;
    EXPECT_EQ(table[0], c.lower) << c.name;
    EXPECT_EQ(table[1], c.upper) << c.name;
  }
}

TEST(BuildPalette, MeansRoundHalfUp) {
  PaletteTable table{};
  const std::vector<uint32_t> pixels = {MakePixel(127, 0, 1), MakePixel(128, 255, 2)};
  // A maximum of 1 allows no split, so the entry is the mean of both pixels.
  ASSERT_EQ(BuildPalette(1, pixels, table), 1);
  EXPECT_EQ(table[0], MakePixel(128, 128, 2));  // 127.5, 127.5 and 1.5 all round up
}

// ---- LookupPalette ----

uint8_t BruteForceNearest(const PaletteTable& table, int count, uint32_t pixel) {
  int best = 0;
  int bestDistance = INT_MAX;
  for (int i = 0; i < count; ++i) {
    // The casts come before the subtraction so that a darker entry gives a negative difference and
    // not a wrapped unsigned one.
    const int dr = static_cast<int>(RedOf(table[i])) - static_cast<int>(RedOf(pixel));
    const int dg = static_cast<int>(GreenOf(table[i])) - static_cast<int>(GreenOf(pixel));
    const int db = static_cast<int>(BlueOf(table[i])) - static_cast<int>(BlueOf(pixel));
    const int d = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the earlier entry on a tie, the rule LookupPalette must follow.
    // The largest possible distance, 3 * 255 * 255 = 195,075, is far below INT_MAX, so entry 0 is
    // taken first whenever count is at least 1.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

TEST(LookupPalette, TiesGoToTheLowestIndex) {
  PaletteTable table{};
  table[0] = MakePixel(2, 0, 0);
  table[1] = MakePixel(0, 0, 0);
  table[2] = MakePixel(0, 0, 0);  // a repeat of entry 1
  table[3] = MakePixel(4, 0, 0);
  const LookupPalette lookup(table, 4);
  EXPECT_EQ(lookup.nearestIndex(MakePixel(1, 0, 0)), 0);  // entries 0 and 1 are 1 away
  EXPECT_EQ(lookup.nearestIndex(MakePixel(0, 0, 0)), 1);
  // Red 3 is 1 away from both entry 0 (red 2) and entry 3 (red 4), so the lower index wins
  // although the other entry is just as near.
  EXPECT_EQ(lookup.nearestIndex(MakePixel(3, 0, 0)), 0);
  EXPECT_EQ(lookup.nearestIndex(0xFF000000u | MakePixel(4, 0, 1)), 3);  // top byte ignored
}

TEST(LookupPalette, OnlyTheFirstCountEntriesTakePart) {
  PaletteTable table{};
  table[0] = MakePixel(0, 0, 0);
  table[1] = MakePixel(255, 255, 255);
  table[2] = MakePixel(250, 0, 0);
  const LookupPalette lookup(table, 2);
  // Entry 2 would match exactly but lies beyond the count of 2. Of the others, black is at 250 *
  // 250 = 62,500 and white at 25 + 2 * 65,025 = 130,075, so the answer is 0.
  EXPECT_EQ(lookup.nearestIndex(MakePixel(250, 0, 0)), 0);
  EXPECT_EQ(lookup.count(), 2);
}

TEST(LookupPalette, MatchesBruteForceOverRandomPalettes) {
  std::mt19937 random(12345);
  for (int count : {1, 2, 5, 16, 100, 256}) {
    for (bool clustered : {false, true}) {
      PaletteTable table{};
      for (int i = 0; i < count; ++i) {
        // Clustered palettes on a coarse lattice give many exact ties and repeats.
        table[i] = clustered ? MakePixel(128 + (random() % 5) * 4, 128 + (random() % 5) * 4,
                                         128 + (random() % 5) * 4)
                             : (random() & kColorMask);
      }
      const LookupPalette lookup(table, count);
      // Even rounds take any colour, with a random top byte as well; odd rounds stay within 8 of
      // an entry in each channel. Over the twelve palettes this makes 2,400,000 lookups.
      for (int q = 0; q < 200000; ++q) {
        uint32_t pixel = random();
        if (q % 2 == 1) {  // near an entry, where cell borders and ties matter
          const uint32_t e = table[random() % count];
          const auto near = [&](uint32_t v) {
            // random() % 17 - 8 gives -8 to 8. The arithmetic is signed, so a value below 0 is
            // clamped to 0 before it goes back to unsigned.
            return static_cast<uint32_t>(
                std::clamp(static_cast<int>(v) + static_cast<int>(random() % 17) - 8, 0, 255));
          };
          pixel = MakePixel(near(RedOf(e)), near(GreenOf(e)), near(BlueOf(e)));
        }
        // An ASSERT stops at the first mismatch, so a broken lookup does not print a failure for
        // each of the remaining queries.
        ASSERT_EQ(lookup.nearestIndex(pixel), BruteForceNearest(table, count, pixel))
            << "count " << count << " pixel " << std::hex << pixel;
      }
    }
  }
}

// ---- DitherToPalette ----

// Entries far from the test pixels plus a run of (200, 0, b) colours, so that a neighbour that
// received a share of the error maps to itself and passes nothing on.
PaletteTable DitherTable(int& count) {
  // The count comes back through the reference: 2 + 21 + 11 = 34 entries. The rest of the table
  // stays zero and must not be used. The blue runs 0 to 20 and 245 to 255 cover each value that a
  // neighbour in the cases below can reach, including the clamped ones.
  PaletteTable table{};
  count = 0;
  table[count++] = MakePixel(0, 0, 0);
  table[count++] = MakePixel(0, 0, 255);
  for (uint32_t b = 0; b <= 20; ++b) table[count++] = MakePixel(200, 0, b);
  for (uint32_t b = 245; b <= 255; ++b) table[count++] = MakePixel(200, 0, b);
  return table;
}

struct DitherCase {
  const char* name;
  int32_t width;
  int32_t height;
  std::vector<uint32_t> pixels;  // storage order: the first row is the first dithered
  std::vector<uint32_t> expected;
};

TEST(DitherToPalette, SpreadsRoundedSharesToFourNeighbours) {
  const uint32_t plus10 = MakePixel(0, 0, 10);    // maps to black: error +10 in blue
  const uint32_t minus10 = MakePixel(0, 0, 245);  // maps to (0, 0, 255): error -10
  // A neighbour colour that is itself an entry. With red at 200 it is far from black and from pure
  // blue, so the pixels under test never map to one of these.
  const auto n = [](uint32_t b) { return MakePixel(200, 0, b); };
  // An error of 10 is split into 4, 3, 2 and 1. Shares that would leave the picture are dropped,
  // not wrapped: in "last pixel passes only below and below left", the first pixel of the second
  // row ends at 1, where a share of 4 leaking past the row's end would make it 5.
  const DitherCase cases[] = {
      {"+10 adds 4 next, 3 below, 2 below right, 1 below left",
       3,
       2,
       {n(0), plus10, n(0), n(0), n(0), n(0)},
       {n(0), 0, n(4), n(1), n(3), n(2)}},
      {"-10 subtracts and stops at 0",
       3,
       2,
       {n(2), minus10, n(2), n(2), n(2), n(2)},
       {n(2), MakePixel(0, 0, 255), n(0), n(1), n(0), n(0)}},
      {"+10 stops at 255",
       3,
       2,
       {n(253), plus10, n(253), n(253), n(253), n(253)},
       {n(253), 0, n(255), n(254), n(255), n(255)}},
      {"first pixel has no lower-left neighbour",
       2,
       2,
       {plus10, n(0), n(0), n(0)},
       {0, n(4), n(3), n(2)}},
      {"last pixel passes only below and below left",
       2,
       2,
       {n(0), plus10, n(0), n(0)},
       {n(0), 0, n(1), n(3)}},
      {"one pixel wide", 1, 3, {plus10, n(0), n(0)}, {0, n(3), n(0)}},
      {"one pixel high", 3, 1, {n(0), plus10, n(0)}, {n(0), 0, n(4)}},
      {"last pixel only takes its colour", 2, 1, {n(0), plus10}, {n(0), 0}},
  };
  int count = 0;
  const PaletteTable table = DitherTable(count);
  const LookupPalette lookup(table, count);
  for (const auto& c : cases) {
    // DitherToPalette overwrites the pixels it is given, so each case works on its own copy.
    auto pixels = c.pixels;
    DitherToPalette(c.width, c.height, pixels, table, lookup);
    EXPECT_EQ(pixels, c.expected) << c.name;
  }
}

TEST(DitherToPalette, ClampsAfterEveryShareInScanOrder) {
  // A (error +10) gives P +4, so P = (0, 0, 249) maps to (0, 0, 255) with error -6. The pixel
  // below P first gets +2 from A, clamped from 256 to 255, then -2 from P: 253. Adding the
  // shares before clamping would give 254.
  int count = 0;
  const PaletteTable table = DitherTable(count);
  const LookupPalette lookup(table, count);
  std::vector<uint32_t> pixels = {MakePixel(0, 0, 10), MakePixel(0, 0, 245), MakePixel(200, 0, 254),
                                  MakePixel(200, 0, 254)};
  DitherToPalette(2, 2, pixels, table, lookup);
  // The pixel below A takes +3 and is clamped from 257 to 255. It stays there because P's share to
  // its lower left, a small part of -6, rounds to 0.
  EXPECT_EQ(pixels, (std::vector<uint32_t>{0, MakePixel(0, 0, 255), MakePixel(200, 0, 255),
                                           MakePixel(200, 0, 253)}));
}

TEST(DitherToPalette, EveryPixelEndsAsAPaletteColour) {
  std::mt19937 random(99);
  // The sides are odd and unequal, so swapping width and height or assuming an even row length
  // would not go unnoticed easily.
  std::vector<uint32_t> pixels(37 * 23);
  for (auto& p : pixels) p = random();
  PaletteTable table{};
  const int count = BuildPalette(16, pixels, table);
  const LookupPalette lookup(table, count);
  DitherToPalette(37, 23, pixels, table, lookup);
  for (uint32_t p : pixels) {
    // The search ends at count, so a pixel that matched only an unused zero entry would fail. The
    // random top bytes must be gone as well, since the whole value is compared.
    ASSERT_NE(std::find(table.begin(), table.begin() + count, p), table.begin() + count);
  }
}

TEST(DitherToPalette, ThreadCountNeverChangesTheResult) {
  // Large enough for the wavefront, with smooth ramps and noise so that errors travel far.
  const int32_t width = 700;
  const int32_t height = 450;
  std::mt19937 random(2024);
  std::vector<uint32_t> source(static_cast<size_t>(width) * height);
  // The source is built once and copied for each run. The order in which the three random() calls
  // of one MakePixel are evaluated is left open by the language, so building it again elsewhere
  // could give other pixels.
  for (size_t i = 0; i < source.size(); ++i) {
    const uint32_t x = static_cast<uint32_t>(i % width);
    const uint32_t y = static_cast<uint32_t>(i / width);
    source[i] = MakePixel((x / 3 + random() % 24) & 0xFF, (y / 2 + random() % 24) & 0xFF,
                          ((x + y) / 5 + random() % 24) & 0xFF);
  }
  PaletteTable table{};
  const int count = BuildPalette(16, source, table);
  const LookupPalette lookup(table, count);
  // The single-threaded result is the reference. A pixel takes shares from its left neighbour and
  // from three pixels of the row before, and clamping after each share makes their order matter,
  // so a row handled by another thread must stay behind the row it depends on.
  auto serial = source;
  DitherToPaletteWithThreads(width, height, serial, table, lookup, 1);
  for (int threads : {2, 3, 8}) {
    auto parallel = source;
    DitherToPaletteWithThreads(width, height, parallel, table, lookup, threads);
    // Comparing inside EXPECT_TRUE keeps a failure short: it names the thread count and does not
    // list the 315,000 pixels.
    EXPECT_TRUE(parallel == serial) << threads << " threads";
  }
}

}  // namespace
}  // namespace pict
