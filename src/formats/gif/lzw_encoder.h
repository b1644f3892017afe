#pragma once
// The variable-length LZW coding of GIF image data. A full string table is either reset (a clear
// code and a fresh table) or frozen (kept as it is for the rest of the data); the coder tries
// every number of resets from "as many as the data needs" down to none and keeps the shortest.

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace pict {

constexpr int kUnlimitedResets = std::numeric_limits<int>::max();

struct LzwAttempt {
  // The image data as it goes into the file: the minimum code size byte, the data sub-blocks
  // and the block terminator.
  std::vector<uint8_t> bytes;
  // How many times the full table was reset.
  int resets = 0;
};

// Codes `indices` (every one below 2^codeSize; codeSize 1 to 8, 1 being coded as 2) allowing at
// most `allowedResets` resets; the table is frozen when it fills after the last allowed one.
LzwAttempt LzwEncodeAttempt(std::span<const uint8_t> indices, int codeSize, int allowedResets);

// The number of resets whose attempt gives the shortest data; the fewer resets win when lengths
// are equal. The same answer as coding with every allowance from the resets unlimited coding
// makes down to 0, but each attempt after the first only codes what follows its freeze, and the
// attempts run on several threads.
int ShortestLzwResets(std::span<const uint8_t> indices, int codeSize);

// The image data of the shortest reset schedule.
std::vector<uint8_t> LzwEncode(std::span<const uint8_t> indices, int codeSize);

}  // namespace pict
