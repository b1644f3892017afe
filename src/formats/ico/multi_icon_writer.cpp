/*
 * Merges the images of several icon files into one, called as begin, add for each file, then
 * finish. Image bytes are copied, so an input buffer need not outlive its add.
 */
#include "formats/ico/multi_icon_writer.h"

#include <utility>

#include "formats/ico/icon_source.h"

namespace pict {

void MultiIconWriter::begin() {
  images_.clear();
  begun_ = true;
}

Status MultiIconWriter::add(std::span<const uint8_t> iconFile) {
  if (!begun_) {
    return MakeError(ErrorCode::InvalidArgument,
                     "The icon writer was given a file before it began one.");
  }
  Result<IconDirectory> directory = ParseIconSource(iconFile, IconFileType::Icon);
  PICT_TRY(directory);
  if (images_.size() + directory->entries.size() > kMaxIconImages) {
    return MakeError(ErrorCode::TooLarge, "An icon file holds at most 65535 images.");
  }
  std::vector<Image> taken;
  taken.reserve(directory->entries.size());
  for (const IconDirectoryEntry& entry : directory->entries) {
    const auto bytes = IconImageBytes(iconFile, entry);
    taken.push_back({entry, {bytes.begin(), bytes.end()}});
  }
  // The copying and the growth come before the first move, so an allocation that fails leaves
  // images_ as it was.
  images_.reserve(images_.size() + taken.size());
  for (Image& image : taken) images_.push_back(std::move(image));
  return Status::Ok();
}

Result<std::vector<uint8_t>> MultiIconWriter::finish() {
  if (!begun_ || images_.empty()) {
    return MakeError(ErrorCode::InvalidArgument, "An icon file needs at least one image.");
  }
  IconDirectoryWriter writer;
  PICT_TRY(writer.begin(IconFileType::Icon, images_.size()));
  for (const Image& image : images_) PICT_TRY(writer.add(image.entry, image.bytes));
  // An error return above this point keeps the images and the begun state; from here on they are
  // gone, even if the last step fails.
  begun_ = false;
  images_.clear();
  return writer.finish();
}

}  // namespace pict
