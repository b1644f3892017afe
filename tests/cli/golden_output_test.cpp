// Every file the program writes, held byte for byte: each save format and each batch operation
// on two small pictures, and a rotation series, reduced to 64-bit hashes and compared with a
// table made before the code was last reshaped. A change to any writer or operation shows up
// here by the name of the case; if the change is intended, the full table of the new hashes is
// written beside the test's temporary files, ready to replace the expected one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/composition.h"
#include "app/rotation_series_writer.h"
#include "app/save_encoder.h"
#include "cli/image_operation.h"
#include "core/file_io.h"
#include "core/standalone_operand.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/ico/icon_writer.h"
#include "formats/load_picture.h"

namespace pict::cli {
namespace {

namespace fs = std::filesystem;

// Each case's bytes become one entry in a map from case name to hash. SaveCases and OperationCases
// list what to run, while AddOutputs, AddRotationSeries and AddComposers run it and fill the
// HashTable the test hands them by reference. ReadExpected and FormatTable share one line form,
// name, tab, hex, so a table written by the second can be read by the first. Names join the actual
// and expected tables, so renaming a case shows as one entry missing and one unknown. The
// comparison needs a complete map, so the test checks for failed assertions before it starts.
const std::string kGoldenDir = std::string(PICTORINE_TEST_DATA) + "/golden";

// The XOR comes before the multiplication, which is what makes this FNV-1a; swapping them would
// change the hashes of the whole table. The product wraps modulo 2^64, as unsigned arithmetic
// does, and empty input returns the offset basis itself.
uint64_t Fnv1a64(std::span<const uint8_t> bytes) {
  uint64_t hash = 0xcbf29ce484222325ull;  // the FNV-1a 64-bit offset basis
  for (uint8_t b : bytes) {
    hash ^= b;
    hash *= 0x100000001b3ull;  // the FNV 64-bit prime
  }
  return hash;
}

// Gradients in both directions, a few flat rectangles (where palettes, RLE-like runs and the
// icon transparency show), and an odd size that needs row padding at every depth.
Bitmap32 PatternPicture() {
  // 37 pixels take 111 bytes a row at 24 bits, 37 at 8, 19 at 4 and 5 at 1, none a multiple of the
  // 4 bytes a BMP row is padded to.
  Bitmap32 picture(37, 23);
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      // The divisors are the last column and the last row, so red and green each run exactly from
      // 0 to 255. Integer division makes uneven steps: x = 1 gives 7 and x = 36 gives 255.
      const uint32_t r = static_cast<uint32_t>(x * 255 / 36);
      const uint32_t g = static_cast<uint32_t>(y * 255 / 22);
      const uint32_t b = static_cast<uint32_t>((x * 7 + y * 11) % 256);
      picture.at(x, y) = (r << 16) | (g << 8) | b;
    }
  }
  // This white is the background of the transparent GIF cases and the transparent colour of the
  // composers' icons, so those cases have an area to act on.
  for (int32_t y = 2; y < 9; ++y)
    for (int32_t x = 3; x < 14; ++x) picture.at(x, y) = 0x00FFFFFF;
  // The same colour is the background in the cases named "red" in SaveCases.
  for (int32_t y = 12; y < 20; ++y)
    for (int32_t x = 20; x < 33; ++x) picture.at(x, y) = 0x00C03020;
  for (int32_t y = 15; y < 23; ++y)
    for (int32_t x = 0; x < 6; ++x) picture.at(x, y) = 0x00000000;
  return picture;
}

Bitmap32 PhotoPicture() {
  auto bytes = ReadWholeFile(kGoldenDir + "/photo_crop.bmp");
  EXPECT_TRUE(bytes.ok());
  if (!bytes.ok()) return Bitmap32(1, 1);
  auto picture = LoadPicture(bytes.value(), 0x00FFFFFF);
  EXPECT_TRUE(picture.ok());
  return picture.ok() ? std::move(picture->pixels) : Bitmap32(1, 1);
}

struct SaveCase {
  const char* name;
  SaveFormat format;
  SaveOptions options;
};

// A format added to kSaveFormats gets a case with default options by itself, and is reported as
// not in the table until the expected hashes include it.
std::vector<SaveCase> SaveCases() {
  std::vector<SaveCase> cases;
  for (const SaveFormatInfo& info : kSaveFormats) {
    // The case keeps a bare pointer that is later used as a C string, so filterText must be
    // zero-terminated and outlive the case.
    SaveCase c{info.filterText.data(), info.format, {}};
    cases.push_back(c);
  }
  // One object is changed step by step and copied into each case, so a setting stays in force
  // until options is reset. The order of these lines is therefore part of what each case means.
  SaveOptions options;
  options.gif.interlace = true;
  cases.push_back({"GIF interlaced", SaveFormat::Gif, options});
  options = {};
  options.gif.transparent = true;
  options.background = 0x00FFFFFF;
  cases.push_back({"GIF transparent", SaveFormat::Gif, options});
  // Transparency and the white background are still set from the case before.
  options.gif.interlace = true;
  cases.push_back({"GIF interlaced transparent", SaveFormat::Gif, options});
  options = {};
  options.background = 0x00C03020;
  options.hotspotX = 5;
  options.hotspotY = 7;
  cases.push_back({"Cursor TrueColor red hotspot", SaveFormat::CursorTrueColor, options});
  cases.push_back({"Cursor 16 red hotspot", SaveFormat::Cursor16, options});
  cases.push_back({"Icon 256 red", SaveFormat::Icon256, options});
  cases.push_back({"Icon MonoChrome red", SaveFormat::IconMonochrome, options});
  options = {};
  options.jpeg.quality = 75;
  options.jpeg.sampling = JpegSampling::k444;
  cases.push_back({"JPEG 75 4:4:4", SaveFormat::Jpeg, options});
  options.jpeg.quality = 20;
  options.jpeg.sampling = JpegSampling::k411;
  cases.push_back({"JPEG 20 4:1:1", SaveFormat::Jpeg, options});
  // Sampling stays at k411 from the previous case; only the quality and the grey flag change.
  options.jpeg.quality = 100;
  options.jpeg.greyscale = true;
  cases.push_back({"JPEG 100 grey", SaveFormat::Jpeg, options});
  return cases;
}

// The operations run in order on one picture, each seeing the result of the one before, and all
// with the same settings.
struct OperationCase {
  std::vector<std::string> operations;
  CliSettings context;
};

CliSettings Fill(std::optional<PixelWord> colour, bool topLeft) {
  CliSettings settings;
  settings.fill = colour;
  settings.fillTopLeft = topLeft;
  return settings;
}

std::vector<OperationCase> OperationCases() {
  std::vector<OperationCase> cases;
  for (const char* op : {"flip-horizontal",
                         "flip-vertical",
                         "edge",
                         "emboss",
                         "grey-average",
                         "grey-yuv",
                         "negative",
                         "rgb-rbg",
                         "rgb-grb",
                         "rgb-gbr",
                         "rgb-bgr",
                         "rgb-brg",
                         "rotate-90",
                         "rotate-180",
                         "rotate-270",
                         "edge-colorized",
                         "emboss-colorized",
                         "rotate=30",
                         "rotate=-47.5",
                         "rotate=90",
                         "resize=80x50",
                         "resize=19x11",
                         "resize=37x5",
                         "resize=3x40",
                         "adjust=brightness:0.6,contrast:0.7,saturation:0.3,hue:40,gamma:1.5",
                         "adjust=red:0.4,green:0.55,blue:0.7",
                         "adjust=gamma:0.6,hue:-120"})
    cases.push_back({{op}, {}});
  // The first of these repeats an operation from the list above with a fill colour, and is told
  // apart only by the suffix OperationName adds.
  cases.push_back({{"rotate=30"}, Fill(PixelWord{0x00123456}, false)});
  cases.push_back({{"rotate=200.25"}, Fill(std::nullopt, true)});
  cases.push_back({{"rotate-90", "resize=50x50", "emboss-colorized", "rotate=-10"}, {}});
  return cases;
}

// The result must be unique, because it becomes a map key and a duplicate would overwrite the
// earlier hash. The fill colour's value is not part of it, so two cases that differ only in that
// colour would collide. A chain is joined with spaces, as in "rotate-90 resize=50x50
// emboss-colorized rotate=-10".
std::string OperationName(const OperationCase& c) {
  std::string name;
  for (const std::string& op : c.operations) name += (name.empty() ? "" : " ") + op;
  if (c.context.fill) name += " fill";
  if (c.context.fillTopLeft) name += " fill-top-left";
  return name;
}

using HashTable = std::map<std::string, uint64_t>;

// A failed ASSERT leaves only this function, with the table partly filled; the caller has to
// notice that itself.
void AddOutputs(const std::string& fixture, const Bitmap32& picture, HashTable& hashes) {
  for (const SaveCase& c : SaveCases()) {
    auto saved = EncodeForSave(picture, c.format, c.options);
    ASSERT_TRUE(saved.ok()) << fixture << " " << c.name << ": " << saved.error().message;
    hashes[fixture + " save " + c.name] = Fnv1a64(saved->bytes);
  }
  for (const OperationCase& c : OperationCases()) {
    // Every case gets its own copy, so that operations do not pile up from one case to the next.
    // The context works on this object, and its pixels are what gets encoded afterwards.
    StandaloneOperand image{Bitmap32(picture)};
    OperationContext context(image, nullptr);
    for (const std::string& op : c.operations) {
      const Status applied = ApplyOperation(context, op, c.context);
      ASSERT_TRUE(applied.ok()) << fixture << " " << op << ": " << applied.error().message;
    }
    // 32 bits per pixel need no palette, so the hash reflects the operation and not a colour
    // reduction.
    auto saved = EncodeBmp(image.pixels, 32);
    ASSERT_TRUE(saved.ok());
    hashes[fixture + " op " + OperationName(c)] = Fnv1a64(saved->bytes);
  }
}

void AddRotationSeries(const Bitmap32& picture, HashTable& hashes) {
  // Named after the process, so that test runs side by side never share the folder.
  const fs::path dir =
      fs::temp_directory_path() / ("pict-golden-series-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The frames do not depend on the number of workers; both runs must match the same table.
  for (unsigned workers : {1u, 4u}) {
    // Both runs use the same target path, so the files of the first must be hashed before the
    // second starts. Equal names are also what lets the second run look up the first one's hashes.
    auto report = WriteRotationSeries(picture, 50, (dir / "spin.bmp").string(), workers);
    ASSERT_TRUE(report.ok()) << report.error().message;
    ASSERT_TRUE(report->failedFiles.empty());
    for (const std::string& file : report->writtenFiles) {
      auto bytes = ReadWholeFile(file);
      ASSERT_TRUE(bytes.ok()) << file;
      const std::string name = "series " + fs::path(file).filename().string();
      const uint64_t hash = Fnv1a64(bytes.value());
      // The single-worker run comes first and sets the reference. A name that only the later run
      // produces is looked up as 0 and so fails the comparison.
      if (workers == 1) {
        hashes[name] = hash;
      } else {
        EXPECT_EQ(hash, hashes[name]) << name << " differs with " << workers << " workers";
      }
    }
  }
  fs::remove_all(dir);
}

// Each composer over files made from the two pictures: frames that differ in one block, and
// icons and cursors at two depths.
void AddComposers(const Bitmap32& pattern, const Bitmap32& photo, HashTable& hashes) {
  // Differs from the pattern only in a block of 10 x 6 pixels at (20, 4). Going back to the
  // pattern as the third frame makes that block change twice.
  const Bitmap32 moved = [&] {
    Bitmap32 m = pattern;
    for (int32_t y = 4; y < 10; ++y)
      for (int32_t x = 20; x < 30; ++x) m.at(x, y) = 0x00102030;
    return m;
  }();
  std::vector<ByteBuffer> frames;
  for (const Bitmap32* frame : {&pattern, &moved, &pattern})
    frames.push_back(EncodeBmp(*frame, 24)->bytes);
  std::vector<ByteBuffer> icons, cursors;
  for (const Bitmap32* picture : {&pattern, &photo}) {
    for (int bits : {24, 8}) {
      // Made anew for each depth, so the type is back at its default when the icon is encoded; the
      // same object then becomes the cursor's options. Each list ends up with four files, ordered
      // by picture and then by depth.
      IconFileOptions options;
      options.transparentColour = 0x00FFFFFF;
      icons.push_back(EncodeIconFile(*picture, bits, options)->bytes);
      options.type = IconFileType::Cursor;
      options.hotspotX = 2;
      cursors.push_back(EncodeIconFile(*picture, bits, options)->bytes);
    }
  }
  // Feeds the inputs in order, then finishes the composition once. An ASSERT in here leaves only
  // the lambda, so the remaining composers still run.
  auto add = [&](const std::string& name, std::unique_ptr<Composition> composition,
                 const std::vector<ByteBuffer>& inputs) {
    for (size_t i = 0; i < inputs.size(); ++i)
      ASSERT_TRUE(composition->add("input" + std::to_string(i) + ".ico", inputs[i]).ok()) << name;
    auto bytes = composition->finish();
    ASSERT_TRUE(bytes.ok()) << name << ": " << bytes.error().message;
    hashes["composer " + name] = Fnv1a64(bytes.value());
  };
  add("animated-gif", ComposeAnimatedGif({10, false, false}, 0x00FFFFFF), frames);
  add("animated-gif transparent interlace", ComposeAnimatedGif({10, true, true}, 0x00FFFFFF),
      frames);
  add("multi-icon", ComposeMultiIcon(), icons);
  add("icon-library", ComposeIconLibrary(), icons);
  add("animated-cursor loop", ComposeAnimatedCursor({CursorSequence::Loop, 6}), cursors);
  add("animated-cursor oscillate", ComposeAnimatedCursor({CursorSequence::Oscillate, 6}), cursors);
}

// A file that cannot be opened gives an empty table, and each output is then reported as not in
// the table. Lines without a tab are skipped, but text after the tab that does not start as a hex
// number makes stoull throw.
HashTable ReadExpected(const std::string& path) {
  HashTable table;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.rfind('\t');
    if (tab == std::string::npos) continue;
    table[line.substr(0, tab)] = std::stoull(line.substr(tab + 1), nullptr, 16);
  }
  return table;
}

std::string FormatTable(const HashTable& table) {
  std::ostringstream out;
  for (const auto& [name, hash] : table) {
    // 16 digits and the terminating zero. Leading zeros are kept, and the map's order sorts the
    // lines by name, so two tables can be compared line by line.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
    out << name << '\t' << hex << '\n';
  }
  return out.str();
}

TEST(GoldenOutput, EveryWrittenFileKeepsItsBytes) {
  HashTable actual;
  AddOutputs("pattern", PatternPicture(), actual);
  AddOutputs("photo", PhotoPicture(), actual);
  AddRotationSeries(PatternPicture(), actual);
  AddComposers(PatternPicture(), PhotoPicture(), actual);
  // Without this stop, a case that failed to encode would also be listed as no longer written, and
  // an incomplete table would be offered as the new one.
  ASSERT_FALSE(HasFailure());

  const HashTable expected = ReadExpected(kGoldenDir + "/expected_hashes.tsv");
  std::vector<std::string> changed;
  for (const auto& [name, hash] : actual) {
    auto it = expected.find(name);
    if (it == expected.end()) {
      changed.push_back(name + ": not in the table");
    } else if (it->second != hash) {
      changed.push_back(name + ": bytes changed");
    }
  }
  for (const auto& entry : expected)
    if (!actual.count(entry.first)) changed.push_back(entry.first + ": no longer written");
  if (changed.empty()) return;

  const fs::path table = fs::temp_directory_path() / "pict-golden-actual.tsv";
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // message points to it.
  std::ofstream(table) << FormatTable(actual);
  std::string list;
  for (const std::string& line : changed) list += "  " + line + "\n";
  ADD_FAILURE() << changed.size() << " of " << actual.size() << " outputs differ:\n"
                << list << "the new table is in " << table.string();
}

}  // namespace
}  // namespace pict::cli
