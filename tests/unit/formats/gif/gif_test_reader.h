/*
 * A single cursor, shared by the lambdas inside ParseGif, moves through the bytes: header and
 * optional global table first, then one block per turn of a loop, chosen by its introducer byte,
 * until the trailer. A failure comes back in the error string beside whatever was parsed before
 * it, so a caller must find that string empty before relying on the rest. Pixel data stays coded,
 * in the form DecodeLzw takes.
 */
#pragma once
// Splits a single-image GIF file into its blocks for tests, checking the framing as it goes.
// Independent of the encoder's block writers.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lzw_test_decoder.h"

namespace pict::testing {

struct GifImage {
  uint16_t left = 0, top = 0, width = 0, height = 0;
  uint8_t packed = 0;
  std::vector<uint8_t> colorTable;  // local table, red, green, blue
  std::vector<uint8_t> data;        // code size, sub-blocks, terminator
};

struct ParsedGif {
  std::string signature;
  uint16_t screenWidth = 0, screenHeight = 0;
  uint8_t screenPacked = 0, backgroundIndex = 0, aspect = 0;
  std::vector<uint8_t> globalTable;
  std::vector<std::vector<uint8_t>> extensions;  // each whole, from 0x21 to its terminator
  // The last 0xF9 extension wins when a file holds several.
  std::optional<size_t> graphicControl;          // index into extensions
  std::vector<GifImage> images;
  std::string error;
};

inline ParsedGif ParseGif(std::span<const uint8_t> file) {
  ParsedGif gif;
  size_t pos = 0;
  // The other reads do no checking of their own, so this has to come before each of them.
  auto need = [&](size_t n) { return pos + n <= file.size(); };
  auto u16 = [&] {
    // Low byte first: 0x2C 0x01 reads as 0x012C, 300.
    const uint16_t v = static_cast<uint16_t>(file[pos] | (file[pos + 1] << 8));
    pos += 2;
    return v;
  };
  // On success the cursor stands just behind the zero length byte, so callers can copy up to it
  // with the terminator included.
  auto skipSubBlocks = [&]() -> bool {
    for (;;) {
      if (!need(1)) return false;
      const size_t length = file[pos++];
      if (length == 0) return true;
      if (!need(length)) return false;
      pos += length;
    }
  };
  auto fail = [&](std::string why) {
    gif.error = std::move(why);
    return gif;
  };

  if (!need(13)) return fail("short header");
  gif.signature.assign(file.begin(), file.begin() + 6);
  pos = 6;
  gif.screenWidth = u16();
  gif.screenHeight = u16();
  gif.screenPacked = file[pos++];
  gif.backgroundIndex = file[pos++];
  gif.aspect = file[pos++];
  if (gif.screenPacked & 0x80) {
    // The low three bits hold the exponent less one: 0 means 2 colours in 6 bytes, 7 means 256
    // colours in 768.
    const size_t bytes = 3u << ((gif.screenPacked & 7) + 1);
    if (!need(bytes)) return fail("short global table");
    gif.globalTable.assign(file.begin() + static_cast<ptrdiff_t>(pos),
                           file.begin() + static_cast<ptrdiff_t>(pos + bytes));
    pos += bytes;
  }
  for (;;) {
    if (!need(1)) return fail("no trailer");
    const uint8_t introducer = file[pos];
    if (introducer == 0x3B) {
      // The introducer has only been looked at, so the cursor is still on the trailer, which must
      // be the file's last byte.
      if (pos + 1 != file.size()) return fail("bytes after the trailer");
      return gif;
    }
    if (introducer == 0x21) {
      const size_t start = pos;
      if (!need(2)) return fail("short extension");
      const uint8_t label = file[pos + 1];
      pos += 2;
      if (!skipSubBlocks()) return fail("short extension data");
      // Taken before the extension is appended, when the size is still the index it will get.
      if (label == 0xF9) gif.graphicControl = gif.extensions.size();
      gif.extensions.emplace_back(file.begin() + static_cast<ptrdiff_t>(start),
                                  file.begin() + static_cast<ptrdiff_t>(pos));
      continue;
    }
    if (introducer != 0x2C) return fail("unknown block " + std::to_string(introducer));
    ++pos;
    if (!need(9)) return fail("short image descriptor");
    GifImage image;
    image.left = u16();
    image.top = u16();
    image.width = u16();
    image.height = u16();
    image.packed = file[pos++];
    if (image.packed & 0x80) {
      const size_t bytes = 3u << ((image.packed & 7) + 1);
      if (!need(bytes)) return fail("short local table");
      image.colorTable.assign(file.begin() + static_cast<ptrdiff_t>(pos),
                              file.begin() + static_cast<ptrdiff_t>(pos + bytes));
      pos += bytes;
    }
    // The code size byte belongs to the data, so the start is noted before stepping over it.
    const size_t dataStart = pos;
    if (!need(1)) return fail("no code size");
    ++pos;
    if (!skipSubBlocks()) return fail("short image data");
    image.data.assign(file.begin() + static_cast<ptrdiff_t>(dataStart),
                      file.begin() + static_cast<ptrdiff_t>(pos));
    gif.images.push_back(image);
  }
}

}  // namespace pict::testing
