#include "app/clipboard_exchange.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/file_commands.h"
#include "app/uri_list.h"
#include "core/alpha.h"
#include "core/file_io.h"
#include "core/image_limits.h"
#include "core/translation.h"
#include "formats/dib/clipboard_dib.h"
#include "formats/load_picture.h"
#include "formats/png/png_reader.h"
#include "formats/png/png_writer.h"

namespace pict {
namespace {

class SelectionPicture final : public ClipboardPicture {
 public:
  SelectionPicture(Bitmap32 pixels, PixelWord background)
      : pixels_(std::move(pixels)), background_(background) {}

  const Bitmap32& pixels() const override { return pixels_; }
  const std::vector<std::string>& mimeTypes() const override { return types_; }

  // The only place where a copied picture meets the encoders.
  Result<std::vector<uint8_t>> encode(std::string_view mimeType) const override {
    if (mimeType == kBmpMimeType) {
      const FlattenedPicture flat = FlattenOver(pixels_, background_);
      return EncodeClipboardBmp(flat.of(pixels_));
    }
    if (mimeType == kPngMimeType) {
      auto png = EncodePng(pixels_);
      PICT_TRY(png);
      return std::vector<uint8_t>(png->bytes.begin(), png->bytes.end());
    }
    return MakeError(ErrorCode::Unsupported,
                     "The clipboard's picture has no form " + std::string(mimeType) + ".");
  }

 private:
  Bitmap32 pixels_;
  PixelWord background_;
  std::vector<std::string> types_{std::string(kBmpMimeType), std::string(kPngMimeType)};
};

// A list of copied files is a few lines; this is room for thousands of them.
constexpr uint64_t kMaxFileListBytes = uint64_t{1} << 20;

// The first local file that a file manager's list on the clipboard names; nullopt when the
// clipboard holds no such list or the list no local file.
Result<std::optional<std::string>> ReadCopiedFileName(Platform& platform,
                                                      const ClipboardProgress& progress) {
  for (const std::string_view type : {kUriListMimeType, kGnomeCopiedFilesMimeType}) {
    auto list = platform.clipboardData(type, kMaxFileListBytes, progress);
    PICT_TRY(list);
    if (!list.value()) continue;
    const std::string_view text(reinterpret_cast<const char*>(list.value()->data()),
                                list.value()->size());
    if (std::optional<std::string> path = FirstLocalFileOfUriList(text)) return path;
  }
  return std::optional<std::string>();
}

Result<Bitmap32> ReadCopiedFile(const std::string& path, PixelWord background) {
  auto bytes = ReadWholeFile(path);
  Result<LoadedPicture> picture =
      bytes.ok() ? LoadPicture(bytes.value(), background) : Result<LoadedPicture>(bytes.error());
  if (!picture.ok())
    return NamingTheFile(Tr("Message", "Pictorine cannot open %1."), path, picture.error());
  return std::move(picture->pixels);
}

Result<Bitmap32> DecodeClipboardPng(std::span<const uint8_t> bytes) {
  auto decoded = DecodePng(bytes);
  PICT_TRY(decoded);
  return std::move(decoded->pixels);
}

}  // namespace

std::shared_ptr<const ClipboardPicture> MakeClipboardPicture(Bitmap32 pixels,
                                                             PixelWord background) {
  return std::make_shared<SelectionPicture>(std::move(pixels), background);
}

uint64_t ClipboardContent::encodedBytes() const {
  if (!copiedFile.empty()) {
    std::error_code ignored;
    const uintmax_t size = std::filesystem::file_size(copiedFile, ignored);
    return ignored ? 0 : size;
  }
  return bytes.size();
}

int64_t ClipboardContent::pixelCount() const {
  const Bitmap32* picture = own ? &own->pixels() : decoded ? &*decoded : nullptr;
  return picture ? int64_t{picture->width} * picture->height : 0;
}

Result<ClipboardContent> ReadClipboardContent(Platform& platform,
                                              const ClipboardProgress& progress) {
  ClipboardContent content;
  // Our own copy holds exactly the pixels its BMP form would give back.
  if ((content.own = platform.ownClipboardPicture())) return content;
  struct Form {
    std::string_view mimeType;
    ClipboardContent::Decoder decode;
  };
  // A PNG keeps its alpha; the BMP forms paste opaque.
  static constexpr Form kForms[] = {
      {kBmpMimeType, DecodeClipboardBmp},
      {kDibMimeType, DecodeClipboardDib},
      {kPngMimeType, DecodeClipboardPng},
  };
  for (const Form& form : kForms) {
    auto bytes = platform.clipboardData(form.mimeType, kMaxReadFileBytes, progress);
    PICT_TRY(bytes);
    if (!bytes.value()) continue;
    content.bytes = std::move(*bytes.value());
    content.decode = form.decode;
    return content;
  }
  // A file copied in a file manager: its own bytes, through our readers, before the desktop's
  // decoding of a form we do not read.
  auto copied = ReadCopiedFileName(platform, progress);
  PICT_TRY(copied);
  if (copied.value()) {
    content.copiedFile = std::move(*copied.value());
    return content;
  }
  auto other = platform.clipboardPicture(kMaxReadFileBytes, progress);
  PICT_TRY(other);
  if (!other.value())
    return MakeError(ErrorCode::InvalidArgument, Tr("Message", "The clipboard holds no picture."));
  PICT_TRY(CheckImageSize(other.value()->width, other.value()->height));
  content.decoded = std::move(*other.value());
  return content;
}

Result<Bitmap32> DecodeClipboardContent(ClipboardContent&& content, PixelWord background) {
  if (content.own) return Bitmap32(content.own->pixels());
  if (content.decode) return content.decode(content.bytes);
  if (!content.copiedFile.empty()) return ReadCopiedFile(content.copiedFile, background);
  return std::move(*content.decoded);
}

}  // namespace pict
