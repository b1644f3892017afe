#include "app/clipboard_exchange.h"

#include <string>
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

// The picture of the first local file that a file manager's list on the clipboard names, read
// as Open reads it; nullopt when the clipboard holds no such list or the list no local file.
Result<std::optional<Bitmap32>> ReadCopiedFile(Platform& platform, PixelWord background,
                                               const ClipboardProgress& progress) {
  using Picture = std::optional<Bitmap32>;
  for (const std::string_view type : {kUriListMimeType, kGnomeCopiedFilesMimeType}) {
    auto list = platform.clipboardData(type, kMaxFileListBytes, progress);
    PICT_TRY(list);
    if (!list.value()) continue;
    const std::string_view text(reinterpret_cast<const char*>(list.value()->data()),
                                list.value()->size());
    const std::optional<std::string> path = FirstLocalFileOfUriList(text);
    if (!path) continue;
    auto bytes = ReadWholeFile(*path);
    Result<LoadedPicture> picture =
        bytes.ok() ? LoadPicture(bytes.value(), background) : Result<LoadedPicture>(bytes.error());
    if (!picture.ok())
      return NamingTheFile(Tr("Message", "Pictorine cannot open %1."), *path, picture.error());
    return Picture(std::move(picture->pixels));
  }
  return Picture();
}

}  // namespace

std::shared_ptr<const ClipboardPicture> MakeClipboardPicture(Bitmap32 pixels,
                                                             PixelWord background) {
  return std::make_shared<SelectionPicture>(std::move(pixels), background);
}

Result<Bitmap32> ReadClipboardPicture(Platform& platform, PixelWord background,
                                      const ClipboardProgress& progress) {
  // Our own copy holds exactly the pixels its BMP form would give back.
  if (auto own = platform.ownClipboardPicture()) return Bitmap32(own->pixels());
  using Decoder = Result<Bitmap32> (*)(std::span<const uint8_t>);
  struct Form {
    std::string_view mimeType;
    Decoder decode;
  };
  // A PNG keeps its alpha; the BMP forms paste opaque.
  static constexpr Form kForms[] = {
      {kBmpMimeType, DecodeClipboardBmp},
      {kDibMimeType, DecodeClipboardDib},
      {kPngMimeType,
       [](std::span<const uint8_t> b) -> Result<Bitmap32> {
         auto decoded = DecodePng(b);
         PICT_TRY(decoded);
         return std::move(decoded->pixels);
       }},
  };
  for (const Form& form : kForms) {
    auto bytes = platform.clipboardData(form.mimeType, kMaxReadFileBytes, progress);
    PICT_TRY(bytes);
    if (bytes.value()) return form.decode(*bytes.value());
  }
  // A file copied in a file manager: its own bytes, through our readers, before the desktop's
  // decoding of a form we do not read.
  auto copied = ReadCopiedFile(platform, background, progress);
  PICT_TRY(copied);
  if (copied.value()) return std::move(*copied.value());
  auto other = platform.clipboardPicture(kMaxReadFileBytes, progress);
  PICT_TRY(other);
  if (!other.value())
    return MakeError(ErrorCode::InvalidArgument, Tr("Message", "The clipboard holds no picture."));
  PICT_TRY(CheckImageSize(other.value()->width, other.value()->height));
  return std::move(*other.value());
}

}  // namespace pict
