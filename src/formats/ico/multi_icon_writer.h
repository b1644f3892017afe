#pragma once
// The multiple-image icon: every image of several icon files in one icon file, in the order the
// files were added and, within a file, in its directory's order. Each directory entry is copied
// unchanged but for where its image now lies. Entries of one file that point at the same image
// still share one copy of it, so a small file of many such entries stays small.

#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"
#include "formats/ico/icon_directory.h"

namespace pict {

class MultiIconWriter {
 public:
  void begin();
  // Takes the images of an icon file. Refuses a file that is not an icon, whose directory does
  // not fit in it, images beyond the 65535 an icon file can count, and a file that would make
  // the icon larger than a composer may write; nothing is taken then.
  Status add(std::span<const uint8_t> iconFile);
  // The whole file. Refuses a file without images. The writer can begin again afterwards.
  Result<std::vector<uint8_t>> finish();

 private:
  struct Entry {
    IconDirectoryEntry entry;
    size_t image = 0;  // into images_
  };
  std::vector<Entry> entries_;
  std::vector<std::vector<uint8_t>> images_;
  uint64_t imageBytes_ = 0;
  bool begun_ = false;
};

}  // namespace pict
