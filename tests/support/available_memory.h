#pragma once
// What the kernel says a process could still allocate without swapping, for the tests that
// need a picture at the size limit and skip, saying why, on a machine without the room.

#include <cstdint>
#include <fstream>
#include <string>

namespace pict::testing {

// MemAvailable from /proc/meminfo; 0 when the kernel does not say.
inline uint64_t AvailableMemoryBytes() {
  std::ifstream meminfo("/proc/meminfo");
  const std::string key = "MemAvailable:";
  for (std::string line; std::getline(meminfo, line);) {
    if (line.starts_with(key)) return std::stoull(line.substr(key.size())) * 1024;  // in kB
  }
  return 0;
}

// The reason a test gives when it skips for want of `needed` bytes.
inline std::string TooLittleMemory(uint64_t needed, uint64_t available) {
  return "needs " + std::to_string(needed >> 20) +
         " MiB of available memory, and the machine has " + std::to_string(available >> 20) +
         " MiB";
}

}  // namespace pict::testing
