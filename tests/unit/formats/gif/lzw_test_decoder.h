#pragma once
// A strict LZW decoder for GIF image data, written straight from the format's description and
// independent of the encoder: it rejects codes beyond the table, data after the end code,
// missing end codes, empty sub-blocks before the terminator and bytes after the terminator.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pict::testing {

struct LzwDecoded {
  std::vector<uint8_t> indices;
  int clears = 0;  // clear codes after the first
  std::string error;
};

// `data` is the whole image data block: code size byte, sub-blocks and terminator.
inline LzwDecoded DecodeLzw(std::span<const uint8_t> data) {
  LzwDecoded out;
  if (data.empty()) return {{}, 0, "no code size"};
  const int minCodeSize = data[0];
  if (minCodeSize < 2 || minCodeSize > 8) return {{}, 0, "bad code size"};

  std::vector<uint8_t> raw;
  size_t pos = 1;
  for (;;) {
    if (pos >= data.size()) return {{}, 0, "missing terminator"};
    const size_t length = data[pos++];
    if (length == 0) break;
    if (pos + length > data.size()) return {{}, 0, "sub-block runs past the end"};
    raw.insert(raw.end(), data.begin() + static_cast<ptrdiff_t>(pos),
               data.begin() + static_cast<ptrdiff_t>(pos + length));
    pos += length;
  }
  if (pos != data.size()) return {{}, 0, "bytes after the terminator"};

  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  std::vector<std::vector<uint8_t>> table;
  int width = minCodeSize + 1;
  size_t bit = 0;
  auto readCode = [&]() -> std::optional<int> {
    if (bit + static_cast<size_t>(width) > raw.size() * 8) return std::nullopt;
    int code = 0;
    for (int i = 0; i < width; ++i, ++bit) code |= ((raw[bit / 8] >> (bit % 8)) & 1) << i;
    return code;
  };
  auto reset = [&] {
    table.assign(static_cast<size_t>(end) + 1, {});
    for (int i = 0; i < clear; ++i) table[static_cast<size_t>(i)] = {static_cast<uint8_t>(i)};
    width = minCodeSize + 1;
  };

  auto first = readCode();
  if (!first || *first != clear) return {{}, 0, "does not start with a clear code"};
  reset();
  std::optional<std::vector<uint8_t>> previous;
  for (;;) {
    auto code = readCode();
    if (!code) return {out.indices, out.clears, "no end code"};
    if (*code == clear) {
      reset();
      previous.reset();
      ++out.clears;
      continue;
    }
    if (*code == end) break;
    std::vector<uint8_t> entry;
    if (*code < static_cast<int>(table.size()) && (*code < clear || *code > end)) {
      entry = table[static_cast<size_t>(*code)];
    } else if (*code == static_cast<int>(table.size()) && previous && table.size() < 4096) {
      entry = *previous;
      entry.push_back((*previous)[0]);
    } else {
      return {out.indices, out.clears, "code " + std::to_string(*code) + " beyond the table"};
    }
    if (previous && table.size() < 4096) {
      auto added = *previous;
      added.push_back(entry[0]);
      table.push_back(std::move(added));
      if (table.size() == (size_t{1} << width) && width < 12) ++width;
    }
    out.indices.insert(out.indices.end(), entry.begin(), entry.end());
    previous = std::move(entry);
  }
  // Only the zero padding of the last byte may follow the end code.
  if ((raw.size() * 8 - bit) >= 8) return {out.indices, out.clears, "data after the end code"};
  for (size_t b = bit; b < raw.size() * 8; ++b)
    if ((raw[b / 8] >> (b % 8)) & 1) return {out.indices, out.clears, "padding bits not 0"};
  return out;
}

}  // namespace pict::testing
