/*
 * Takes the memory figure from the kernel's status text and hashes a picture in one pass over its
 * pixels.
 */
#include "support/process_memory.h"

#include <fstream>
#include <string>

namespace pict::bench {

long ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

uint64_t Fingerprint(const Bitmap32& picture) {
  uint64_t h = 1469598103934665603ull;
  for (uint32_t p : picture.pixels) h = (h ^ p) * 1099511628211ull;
  // Without the size, a 2 x 3 and a 3 x 2 picture with equal words would match.
  return h ^ (static_cast<uint64_t>(picture.width) << 32 | static_cast<uint32_t>(picture.height));
}

}  // namespace pict::bench
