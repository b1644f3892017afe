#include "formats/webp/webp_writer.h"

#include <webp/encode.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/alpha.h"
#include "core/translation.h"

namespace pict {
namespace {

static_assert(std::endian::native == std::endian::little);

// The largest side the WebP bitstream can state.
constexpr int32_t kMaxWebpSide = WEBP_MAX_DIMENSION;

Error Refused(const WebPPicture& picture) {
  if (picture.error_code == VP8_ENC_ERROR_OUT_OF_MEMORY ||
      picture.error_code == VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY) {
    return MakeError(ErrorCode::Io,
                     Tr("Message", "There is not enough memory to write the WebP file."));
  }
  return MakeError(ErrorCode::Io,
                   Substitute(Tr("Message", "The WebP encoder failed (error %1)."),
                              {std::to_string(static_cast<int>(picture.error_code))}));
}

// Owns what libwebp allocates for one encoding.
struct EncodingSession {
  WebPPicture picture;
  WebPMemoryWriter writer;
  EncodingSession() {
    WebPPictureInit(&picture);
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
  }
  ~EncodingSession() {
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
  }
  EncodingSession(const EncodingSession&) = delete;
  EncodingSession& operator=(const EncodingSession&) = delete;
};

// Our words as libwebp's B, G, R, A bytes: the top byte flipped from 255 - alpha to alpha.
std::vector<uint32_t> BgraWords(const Bitmap32& image) {
  std::vector<uint32_t> words(image.pixels.begin(), image.pixels.end());
  for (uint32_t& word : words) word ^= kTransparencyMask;
  return words;
}

}  // namespace

Result<EncodedImage> EncodeWebp(const Bitmap32& image, WebpCompression compression, int quality) {
  if (image.width > kMaxWebpSide || image.height > kMaxWebpSide) {
    return MakeError(
        ErrorCode::InvalidArgument,
        Tr("Message", "A WebP picture can be at most 16,383 pixels wide and 16,383 high."));
  }
  WebPConfig config;
  if (!WebPConfigInit(&config))
    return MakeError(ErrorCode::Io, Tr("Message", "The WebP encoder cannot start."));
  config.quality = static_cast<float>(std::clamp(quality, 0, 100));
  const bool lossless = compression == WebpCompression::Lossless;
  if (lossless) {
    config.lossless = 1;
    // Keeps the colour under fully transparent pixels, which a later edit may show again.
    config.exact = 1;
  }
  EncodingSession session;
  WebPPicture& picture = session.picture;
  picture.use_argb = lossless ? 1 : 0;
  picture.width = image.width;
  picture.height = image.height;
  // The picture keeps its rows bottom first: libwebp is given the top row and a negative
  // stride.
  const int stride = -image.width * 4;
  const size_t topRow = static_cast<size_t>(image.height - 1) * static_cast<size_t>(image.width);
  const bool alpha = HasTransparency(image);
  int imported = 0;
  if (alpha) {
    const std::vector<uint32_t> words = BgraWords(image);
    imported = WebPPictureImportBGRA(
        &picture, reinterpret_cast<const uint8_t*>(words.data() + topRow), stride);
  } else {
    // The top byte of an opaque word is 0, which libwebp ignores here.
    imported = WebPPictureImportBGRX(
        &picture, reinterpret_cast<const uint8_t*>(image.pixels.data() + topRow), stride);
  }
  if (!imported) return Refused(picture);
  if (!WebPEncode(&config, &picture)) return Refused(picture);
  EncodedImage encoded;
  encoded.bytes.assign(session.writer.mem, session.writer.mem + session.writer.size);
  encoded.fileBitDepth = alpha ? 32 : 24;
  return encoded;
}

}  // namespace pict
