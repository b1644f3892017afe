/*
 * Puts several format writers behind one interface, so that callers hold only a Composition. Each
 * class starts its writer in the constructor, passes every input to it through add, and gets the
 * complete file as bytes from finish. addFile does the reading and then calls the virtual add, so
 * the classes here work on bytes and never open a file.
 */
#include "app/composition.h"

#include <optional>
#include <utility>

#include "core/file_io.h"
#include "core/translation.h"
#include "formats/ico/multi_icon_writer.h"
#include "formats/load_picture.h"
#include "formats/ne/icon_library_writer.h"

namespace pict {
namespace {

class AnimatedGifComposition : public Composition {
 public:
  AnimatedGifComposition(const AnimatedGifOptions& options, PixelWord background)
      : background_(background) {
    // Starting the writer here means that no add can come before begin.
    writer_.begin(options);
  }
  Status add(const std::string&, std::span<const uint8_t> bytes) override {
    // The budgets are checked before the frame is decoded, where its headers tell its size.
    if (const std::optional<PictureSize> size = PictureSizeOf(bytes))
      PICT_TRY(writer_.checkRoomFor(size->width, size->height));
    // When the headers tell no size, the check above is skipped and decoding goes ahead.
    Result<LoadedPicture> picture = LoadPicture(bytes, background_);
    PICT_TRY(picture);
    // A frame is not shown before it goes into the animation, so what a damaged file left
    // out would go unseen: it is refused instead.
    if (picture->damaged) {
      return MakeError(ErrorCode::Malformed, Tr("Message", "The file is damaged or incomplete"));
    }
    // The pixels are moved, not copied, into the writer; `picture` must not be used for them
    // afterwards.
    return writer_.add(std::move(picture->pixels));
  }
  Result<std::vector<uint8_t>> finish() override { return writer_.finish(); }

 private:
  AnimatedGifWriter writer_;
  // Kept from construction so that all frames are decoded against the same background.
  PixelWord background_;
};

class MultiIconComposition : public Composition {
 public:
  MultiIconComposition() { writer_.begin(); }
  Status add(const std::string&, std::span<const uint8_t> bytes) override {
    return writer_.add(bytes);
  }
  Result<std::vector<uint8_t>> finish() override { return writer_.finish(); }

 private:
  MultiIconWriter writer_;
};

class IconLibraryComposition : public Composition {
 public:
  IconLibraryComposition() { writer_.begin(); }
  // The only add here that uses `path`: the library's resident name is derived from it, while the
  // other classes ignore it.
  Status add(const std::string& path, std::span<const uint8_t> bytes) override {
    return writer_.add(ResidentNameOf(path), bytes);
  }
  Result<std::vector<uint8_t>> finish() override { return writer_.finish(); }

 private:
  IconLibraryWriter writer_;
};

class AnimatedCursorComposition : public Composition {
 public:
  explicit AnimatedCursorComposition(const AnimatedCursorOptions& options) {
    writer_.begin(options);
  }
  Status add(const std::string&, std::span<const uint8_t> bytes) override {
    return writer_.add(bytes);
  }
  Result<std::vector<uint8_t>> finish() override { return writer_.finish(); }

 private:
  AnimatedCursorWriter writer_;
};

}  // namespace

// A read error returns before add, so the writer is not touched. The span passed on points into
// the local `bytes`, so add must copy or use up what it needs before it returns.
Status Composition::addFile(const std::string& path) {
  auto bytes = ReadWholeFile(path);
  PICT_TRY(bytes);
  return add(path, bytes.value());
}

std::unique_ptr<Composition> ComposeAnimatedGif(const AnimatedGifOptions& options,
                                                PixelWord gifBackground) {
  return std::make_unique<AnimatedGifComposition>(options, gifBackground);
}
std::unique_ptr<Composition> ComposeMultiIcon() {
  return std::make_unique<MultiIconComposition>();
}
std::unique_ptr<Composition> ComposeIconLibrary() {
  return std::make_unique<IconLibraryComposition>();
}
std::unique_ptr<Composition> ComposeAnimatedCursor(const AnimatedCursorOptions& options) {
  return std::make_unique<AnimatedCursorComposition>(options);
}

}  // namespace pict
