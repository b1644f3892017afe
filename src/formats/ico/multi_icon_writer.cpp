/*
 * Gathers the images of several icon files in memory and writes them out as one icon. The calls
 * run begin, then add for each file, then finish, which ends the session. Entries refer to images
 * by their index in images_, so several entries can share one image, and imageBytes_ counts each
 * stored image once.
 */
#include "formats/ico/multi_icon_writer.h"

#include <cstdint>
#include <utility>

#include "core/translation.h"
#include "formats/composed_file_size.h"
#include "formats/ico/icon_source.h"

namespace pict {

void MultiIconWriter::begin() {
  entries_.clear();
  images_.clear();
  imageBytes_ = 0;
  begun_ = true;
}

Status MultiIconWriter::add(std::span<const uint8_t> iconFile) {
  if (!begun_) {
    return MakeError(ErrorCode::InvalidArgument,
                     "The icon writer was given a file before it began one.");
  }
  Result<IconDirectory> directory = ParseIconSource(iconFile, IconFileType::Icon);
  PICT_TRY(directory);
  const size_t entryCount = entries_.size() + directory->entries.size();
  if (entryCount > kMaxIconImages) {
    return MakeError(ErrorCode::TooLarge,
                     Tr("Message", "An icon file holds at most 65535 images."));
  }
  const SharedImages shared = FindSharedImages(*directory);
  const uint64_t imageBytes = imageBytes_ + shared.bytes;
  // Every entry is counted but a shared image only once: 3 entries over 150 image bytes come to 6
  // + 3 x 16 + 150 = 204. The members are still untouched here, so a refusal leaves the earlier
  // files as they were.
  PICT_TRY(CheckComposedFileSize(
      PICT_TR_NOOP(
          "Message",
          "The icon would be %1 bytes, more than the %2 bytes Pictorine reads from a file."),
      kIconDirectorySize + uint64_t{kIconEntrySize} * entryCount + imageBytes));

  const size_t firstImage = images_.size();
  std::vector<std::vector<uint8_t>> images;
  images.reserve(shared.firstEntry.size());
  for (size_t k : shared.firstEntry) {
    const auto bytes = IconImageBytes(iconFile, directory->entries[k]);
    images.emplace_back(bytes.begin(), bytes.end());
  }
  entries_.reserve(entryCount);  // nothing below can fail
  images_.reserve(firstImage + images.size());
  // Image numbers of one file start at 0 and are shifted past those already held: after a file
  // with 2 images, the next file's image 0 becomes 2. Equal images of different files are
  // therefore not merged.
  for (size_t k = 0; k < directory->entries.size(); ++k)
    entries_.push_back({directory->entries[k], firstImage + shared.imageOf[k]});
  for (auto& image : images) images_.push_back(std::move(image));
  imageBytes_ = imageBytes;
  return Status::Ok();
}

Result<std::vector<uint8_t>> MultiIconWriter::finish() {
  // A refusal for want of images leaves a begun writer open, so files can still be added.
  if (!begun_ || entries_.empty()) {
    return MakeError(ErrorCode::InvalidArgument,
                     Tr("Message", "An icon file needs at least one image."));
  }
  IconDirectoryWriter writer;
  PICT_TRY(writer.begin(IconFileType::Icon, entries_.size(), static_cast<size_t>(imageBytes_)));
  // Each image goes in with the first entry that points at it; later ones point there too.
  std::vector<size_t> firstEntryOf(images_.size(), SIZE_MAX);
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // SIZE_MAX marks an image not yet written. Each pass adds exactly one entry to the writer, so
    // i is also that entry's number in the new file, which addSharing needs.
    if (firstEntryOf[e.image] == SIZE_MAX) {
      PICT_TRY(writer.add(e.entry, images_[e.image]));
      firstEntryOf[e.image] = i;
      images_[e.image] = {};  // in the file now
    } else {
      PICT_TRY(writer.addSharing(e.entry, firstEntryOf[e.image]));
    }
  }
  begun_ = false;
  entries_.clear();
  images_.clear();
  return writer.finish();
}

}  // namespace pict
