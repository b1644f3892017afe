/*
 * Turns the output of an external decoder into a Bitmap32, so that its pixels can be compared with
 * those of another decoder. The command's captured output is parsed as a binary PNM picture and
 * its samples are rescaled to 8 bits; a non-zero exit code, a bad header or too few samples each
 * give nullopt. The other helpers list corpus files from a manifest, quote text for the shell and
 * measure how far two pictures lie apart.
 */
#include "unit/formats/interop/reference_decoder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/color.h"
#include "support/corpus.h"

namespace pict::testing {
namespace {

// Reads the next header number of a PNM file, skipping white space and comments.
std::optional<int> HeaderNumber(const std::vector<uint8_t>& data, size_t& pos) {
  while (pos < data.size() && (std::isspace(data[pos]) || data[pos] == '#')) {
    // The inner loop stops on the newline that ends the comment, and the next round skips it as
    // white space.
    if (data[pos] == '#') {
      while (pos < data.size() && data[pos] != '\n') ++pos;
    } else {
      ++pos;
    }
  }
  if (pos >= data.size() || !std::isdigit(data[pos])) return std::nullopt;
  int value = 0;
  while (pos < data.size() && std::isdigit(data[pos])) value = value * 10 + (data[pos++] - '0');
  // `pos` is left on the byte after the last digit, which is how DecodeWithCommand finds the start
  // of the samples.
  return value;
}

}  // namespace

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and opens it again: a'b becomes 'a'\''b'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::optional<Bitmap32> DecodeWithCommand(const std::string& command) {
  const ToolRun run = RunCommand(command);
  if (run.exitCode != 0) return std::nullopt;
  const std::vector<uint8_t> data(run.out.begin(), run.out.end());
  if (data.size() < 2 || data[0] != 'P' || data[1] < '4' || data[1] > '6') return std::nullopt;
  const char kind = static_cast<char>(data[1]);
  size_t pos = 2;
  const auto width = HeaderNumber(data, pos);
  const auto height = HeaderNumber(data, pos);
  // A P4 header has no maxval, so reading one here would eat into the samples.
  const auto maxval = kind == '4' ? std::optional<int>(1) : HeaderNumber(data, pos);
  if (!width || !height || !maxval || *maxval <= 0 || *maxval > 65535) return std::nullopt;
  ++pos;  // the single white-space byte before the samples

  const int channels = kind == '6' ? 3 : 1;
  const size_t sampleBytes = *maxval > 255 ? 2 : 1;
  Bitmap32 picture(*width, *height);
  // P4 packs eight pixels to a byte and starts each row on a new byte: 37 pixels take (37 + 7) / 8
  // = 5 bytes.
  const size_t bitRow = (static_cast<size_t>(*width) + 7) / 8;
  for (int32_t y = 0; y < *height; ++y) {
    for (int32_t x = 0; x < *width; ++x) {
      uint32_t s[3];
      if (kind == '4') {
        const size_t at = pos + y * bitRow + x / 8;
        if (at >= data.size()) return std::nullopt;
        s[0] = s[1] = s[2] = ((data[at] >> (7 - x % 8)) & 1) ? 0 : 255;  // 1 is black
      } else {
        for (int c = 0; c < channels; ++c) {
          const size_t at =
              pos + ((static_cast<size_t>(y) * *width + x) * channels + c) * sampleBytes;
          if (at + sampleBytes > data.size()) return std::nullopt;
          const uint32_t v = sampleBytes == 2 ? (data[at] << 8) | data[at + 1] : data[at];
          // Half of maxval is added to round to nearest: 512 of 1023 gives (130560 + 511) / 1023 =
          // 128, where plain division would give 127.
          s[c] = (v * 255 + *maxval / 2) / *maxval;
        }
        if (channels == 1) s[1] = s[2] = s[0];
      }
      picture.at(x, y) = MakePixel(s[0], s[1], s[2]);
    }
  }
  return picture;
}

std::vector<std::string> CorpusFiles(const std::string& folder, const std::string& fileClass) {
  const std::string root = CorpusFile("foreign");
  if (root.empty()) return {};
  std::ifstream manifest(root + "/MANIFEST.tsv");
  std::vector<std::string> files;
  for (std::string line; std::getline(manifest, line);) {
    std::istringstream fields(line);
    std::string path, bytes, hash, cls;
    std::getline(fields, path, '\t');
    std::getline(fields, bytes, '\t');
    std::getline(fields, hash, '\t');
    std::getline(fields, cls, '\t');
    if (cls == fileClass && path.rfind(folder, 0) == 0) files.push_back(root + "/" + path);
  }
  return files;
}

int MaxChannelDifference(const Bitmap32& a, const Bitmap32& b) {
  int worst = 0;
  for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
    // Shifts 0, 8 and 16 cover the three colour bytes and leave out the top byte of the word.
    for (int shift = 0; shift < 24; shift += 8) {
      const int d = static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                    static_cast<int>((b.pixels[i] >> shift) & 0xFF);
      worst = std::max(worst, std::abs(d));
    }
  }
  return worst;
}

}  // namespace pict::testing
