#include "formats/ico/icon_file_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/alpha.h"
#include "core/translation.h"
#include "formats/dib/bmp_layout.h"
#include "formats/dib/bmp_pixels.h"
#include "formats/ico/icon_reader.h"
#include "formats/png/png_layout.h"
#include "formats/png/png_reader.h"

namespace pict {
namespace {

struct ImageShape {
  uint64_t pixels = 0;
  uint32_t bitCount = 0;
  PictureSize size;
};

std::optional<ImageShape> PngShape(std::span<const uint8_t> image) {
  const std::optional<PngHeaderFields> header = ReadPngHeaderFields(image);
  if (!header) return std::nullopt;
  const uint32_t channels = PngChannelsOf(header->colourType);
  if (channels == 0) return std::nullopt;
  return ImageShape{uint64_t{header->width} * header->height,
                    header->bitDepth * channels,
                    {header->width, header->height}};
}

std::optional<ImageShape> DibShape(std::span<const uint8_t> image) {
  const Result<BmpLayout> layout = ReadDibLayout(image, std::nullopt, kIconFileWording);
  if (!layout.ok()) return std::nullopt;
  // The height counts the colour image and the mask below it.
  const PictureSize colour{layout->width, layout->height / 2};
  return ImageShape{static_cast<uint64_t>(colour.width) * static_cast<uint64_t>(colour.height),
                    layout->bitCount, colour};
}

ImageShape EntryShape(const IconDirectoryEntry& entry) {
  const uint32_t width = entry.width == 0 ? 256 : entry.width;
  const uint32_t height = entry.height == 0 ? 256 : entry.height;
  return {uint64_t{width} * height, entry.bitCount, {width, height}};
}

ImageShape ShapeOf(std::span<const uint8_t> file, const IconDirectory& directory,
                   const IconDirectoryEntry& entry) {
  const std::span<const uint8_t> image = IconImageBytes(file, entry);
  const std::optional<ImageShape> shape =
      StartsWithPngSignature(image) ? PngShape(image) : DibShape(image);
  if (shape) return *shape;
  ImageShape fallback = EntryShape(entry);
  if (directory.type == IconFileType::Cursor) fallback.bitCount = 0;  // the field is the hot spot
  return fallback;
}

// A header whose height is the directory's, not twice it, counts no mask: the rows read as a
// mask would be the lower half of the colour image. The directory keeps sizes modulo 256.
bool LacksMask(const BmpLayout& layout, const IconDirectoryEntry& entry) {
  const auto low = [](int32_t size) { return static_cast<uint8_t>(size & 0xFF); };
  return low(layout.width) == entry.width && low(layout.height) == entry.height &&
         low(layout.height / 2) != entry.height;
}

// A 32-bit image's fourth byte is its alpha, and the desktop draws the image by it, not by the
// mask, unless every alpha byte is 0 (older images that only have the mask).
bool HasAlpha(std::span<const uint8_t> image, const BmpLayout& colour) {
  const bool bgra = colour.bitCount == 32 && colour.coding == BmpCoding::Masked &&
                    colour.channels[0].mask == 0x00FF0000u &&
                    colour.channels[1].mask == 0x0000FF00u && colour.channels[2].mask == 0xFFu;
  const uint64_t size =
      uint64_t{static_cast<uint32_t>(colour.width)} * 4 * static_cast<uint32_t>(colour.height);
  if (!bgra || colour.pixelOffset > image.size() || size > image.size() - colour.pixelOffset)
    return false;
  for (size_t i = colour.pixelOffset + 3; i < colour.pixelOffset + size; i += 4) {
    if (image[i] != 0) return true;
  }
  return false;
}

// Gives the colour rows the alpha bytes that HasAlpha found.
void ApplyAlphaBytes(std::span<const uint8_t> image, const BmpLayout& layout, Bitmap32& colour) {
  const size_t stride = static_cast<size_t>(colour.width) * 4;
  for (int32_t y = 0; y < colour.height; ++y) {
    const size_t row = static_cast<size_t>(layout.topDown ? y : colour.height - 1 - y);
    const uint8_t* alpha = &image[layout.pixelOffset + row * stride + 3];
    for (uint32_t& pixel : colour.row(y)) {
      pixel = WithAlpha(pixel, *alpha);
      alpha += 4;
    }
  }
}

}  // namespace

namespace {

// The largest image's index and shape.
std::pair<size_t, ImageShape> LargestShape(std::span<const uint8_t> file,
                                           const IconDirectory& directory) {
  size_t best = 0;
  ImageShape bestShape;
  for (size_t i = 0; i < directory.entries.size(); ++i) {
    const ImageShape shape = ShapeOf(file, directory, directory.entries[i]);
    if (i == 0 || shape.pixels > bestShape.pixels ||
        (shape.pixels == bestShape.pixels && shape.bitCount > bestShape.bitCount)) {
      best = i;
      bestShape = shape;
    }
  }
  return {best, bestShape};
}

}  // namespace

size_t LargestIconImage(std::span<const uint8_t> file, const IconDirectory& directory) {
  return LargestShape(file, directory).first;
}

PictureSize LargestIconImageSize(std::span<const uint8_t> file, const IconDirectory& directory) {
  return LargestShape(file, directory).second.size;
}

namespace {

Result<OpenedIcon> DecodeLargestImage(std::span<const uint8_t> file,
                                      const IconDirectory& directory) {
  const size_t index = LargestIconImage(file, directory);
  const IconDirectoryEntry& entry = directory.entries[index];
  OpenedIcon opened;
  opened.type = directory.type;
  if (directory.type == IconFileType::Cursor) {
    opened.hotspotX = entry.planes;
    opened.hotspotY = entry.bitCount;
  }

  const std::span<const uint8_t> image = IconImageBytes(file, entry);
  if (StartsWithPngSignature(image)) {
    Result<DecodedPng> png = DecodePng(image);
    PICT_TRY(png);
    opened.pixels = std::move(png->pixels);
    opened.bitCount = png->bitsPerPixel;
    return opened;
  }
  Result<BmpLayout> layout = ReadDibLayout(image, std::nullopt, kIconFileWording);
  PICT_TRY(layout);
  if (LacksMask(*layout, entry))
    return MakeError(ErrorCode::Malformed, Tr("Message", "The icon's image has no mask."));
  opened.bitCount = layout->bitCount;
  BmpLayout colourLayout = *layout;
  colourLayout.height = layout->height / 2;  // the colour image above the mask
  colourLayout.alpha = {};  // an icon's alpha is in its fourth bytes, read as HasAlpha says
  if (HasAlpha(image, colourLayout)) {
    // The mask is not needed, and some writers leave it out.
    Result<Bitmap32> colour = DecodeBmpRows(image, colourLayout, kIconFileWording);
    PICT_TRY(colour);
    ApplyAlphaBytes(image, colourLayout, *colour);
    opened.pixels = std::move(colour).value();
    return opened;
  }
  Result<IconPicture> icon = DecodeIconColourAndMask(image, *layout, kIconFileWording);
  PICT_TRY(icon);
  // A masked pixel is transparent whatever its colour: the desktop would invert the screen
  // where the colour is not black, which a picture cannot hold. It keeps its colour, as every
  // transparent pixel does.
  opened.pixels = std::move(icon->colour);
  for (size_t i = 0; i < opened.pixels.pixels.size(); ++i) {
    if (icon->mask.pixels[i] != 0) opened.pixels.pixels[i] = WithAlpha(opened.pixels.pixels[i], 0);
  }
  return opened;
}

}  // namespace

Result<OpenedIcon> DecodeIconFile(std::span<const uint8_t> file, const IconDirectory& directory) {
  Result<OpenedIcon> opened = DecodeLargestImage(file, directory);
  PICT_TRY(opened);
  // A hot spot off the image points at nothing the cursor shows; it is moved onto the nearest
  // pixel, as the hot-spot tool keeps it on the picture.
  const auto within = [](uint16_t at, int32_t extent) {
    return static_cast<uint16_t>(std::min<int32_t>(at, std::max(extent - 1, 0)));
  };
  const uint16_t x = within(opened->hotspotX, opened->pixels.width);
  const uint16_t y = within(opened->hotspotY, opened->pixels.height);
  if (x != opened->hotspotX || y != opened->hotspotY) {
    opened->fileHotspot = {opened->hotspotX, opened->hotspotY};
    opened->hotspotX = x;
    opened->hotspotY = y;
  }
  return opened;
}

}  // namespace pict
