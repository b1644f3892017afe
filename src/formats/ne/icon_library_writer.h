#pragma once
// The icon library: a 16-bit NE module whose only resources are the icons of several icon
// files. Each file becomes one group-icon resource (its directory, pointing at the library's
// icon resources by number) and each of its images one icon resource, copied unchanged; the
// file's name goes into the module's resident-name table. Resource offsets and lengths are
// counted in units of 2^s, the alignment shift, chosen as small as keeps them in 16 bits.
// Entries of a file that point at one image become icon resources that point at one copy of
// it: a resource is only an offset and a length, and nothing keeps two from being the same.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "formats/ico/icon_directory.h"

namespace pict {

// The resident name of an icon file: its name without the folder and without the extension
// (the last dot and what follows).
std::string ResidentNameOf(std::string_view path);

// One icon file as the library holds it until the library is written. Entries that point at
// the same image share one copy of it.
struct IconLibrarySource {
  std::string name;
  uint64_t fileSize = 0;
  std::vector<IconDirectoryEntry> entries;
  std::vector<size_t> imageOf;  // for each entry, its image in `images`
  std::vector<std::vector<uint8_t>> images;
};

class IconLibraryWriter {
 public:
  void begin();
  // Takes an icon file under `residentName`. Refuses a file that is not an icon or whose
  // directory does not fit in it, an empty name or one longer than 255 bytes, a name table that
  // would outgrow 64 KiB, more icons than the module's 16-bit tables can place, and a library
  // larger than a composer may write; nothing is taken then.
  Status add(std::string_view residentName, std::span<const uint8_t> iconFile);
  // The whole file. Refuses a library without files, and one that its alignment gaps make
  // larger than a composer may write. The writer can begin again afterwards.
  Result<std::vector<uint8_t>> finish();

 private:
  std::vector<IconLibrarySource> sources_;
  size_t imageCount_ = 0;
  size_t nameTableSize_ = 0;
  uint64_t resourceBytes_ = 0;  // the group directories and the images, without gaps
  bool begun_ = false;
};

}  // namespace pict
