#pragma once
// The quantised DCT blocks of a JPEG file as the system's JPEG library reads them, without an
// inverse transform: an independent check of everything the entropy-coded data says.

#include <array>
#include <cstdint>
#include <string>
#include <span>
#include <vector>

namespace pict::testing {

struct DecodedComponent {
  int id = 0;
  int horizontalSampling = 0, verticalSampling = 0;
  int quantTable = 0;
  int blockColumns = 0, blockRows = 0;          // the grid padded to whole MCUs
  std::vector<std::array<int16_t, 64>> blocks;  // row order, natural order inside
  std::array<uint16_t, 64> quantValues{};       // natural order
  std::array<int16_t, 64>& at(int column, int row) { return blocks[row * blockColumns + column]; }
};

struct DecodedJpeg {
  std::string error;  // empty when the library read the file
  int warnings = 0;
  int width = 0, height = 0;
  std::vector<DecodedComponent> components;
};

DecodedJpeg DecodeCoefficients(std::span<const uint8_t> file);

}  // namespace pict::testing
