#include "formats/webp/webp_reader.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "core/alpha.h"
#include "core/byte_reader.h"
#include "core/image_limits.h"
#include "core/translation.h"

namespace pict {
namespace {

// libwebp writes B, G, R, A bytes, which on a little-endian machine are the word 0xAARRGGBB;
// flipping the top byte turns alpha into the pixel word's 255 - alpha.
static_assert(std::endian::native == std::endian::little);

Error Refused(VP8StatusCode code) {
  switch (code) {
    case VP8_STATUS_NOT_ENOUGH_DATA:
      return MakeError(ErrorCode::Truncated, Tr("Message", "The WebP file is truncated."));
    case VP8_STATUS_OUT_OF_MEMORY:
      return MakeError(ErrorCode::Io,
                       Tr("Message", "There is not enough memory to read the WebP file."));
    case VP8_STATUS_UNSUPPORTED_FEATURE:
      return MakeError(ErrorCode::Unsupported,
                       Tr("Message", "The WebP file uses a feature Pictorine cannot read."));
    default:
      return MakeError(ErrorCode::Malformed, Tr("Message", "The WebP file is damaged."));
  }
}

struct DemuxDeleter {
  void operator()(WebPDemuxer* demuxer) const { WebPDemuxDelete(demuxer); }
};

// Decodes one still bitstream into `target` at its top left, with `stride` words per row.
Status DecodeInto(std::span<const uint8_t> bytes, uint32_t* target, int width, int height,
                  size_t stride) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return Refused(VP8_STATUS_INVALID_PARAM);
  config.output.colorspace = MODE_BGRA;
  config.output.is_external_memory = 1;
  config.output.width = width;
  config.output.height = height;
  config.output.u.RGBA.rgba = reinterpret_cast<uint8_t*>(target);
  config.output.u.RGBA.stride = static_cast<int>(stride * 4);
  config.output.u.RGBA.size = stride * 4 * static_cast<size_t>(height - 1) + size_t(width) * 4;
  const VP8StatusCode code = WebPDecode(bytes.data(), bytes.size(), &config);
  WebPFreeDecBuffer(&config.output);
  if (code != VP8_STATUS_OK) return Refused(code);
  return Status::Ok();
}

// The first frame of an animation, on a transparent canvas of the animation's size: the
// picture a viewer shows before the animation moves on.
Status DecodeFirstFrame(std::span<const uint8_t> bytes, DecodedWebp& decoded) {
  const WebPData data{bytes.data(), bytes.size()};
  std::unique_ptr<WebPDemuxer, DemuxDeleter> demuxer(WebPDemux(&data));
  if (!demuxer) return Refused(VP8_STATUS_BITSTREAM_ERROR);
  WebPIterator frame;
  if (!WebPDemuxGetFrame(demuxer.get(), 1, &frame)) return Refused(VP8_STATUS_BITSTREAM_ERROR);
  const Bitmap32& canvas = decoded.pixels;
  const bool fits = frame.x_offset >= 0 && frame.y_offset >= 0 && frame.width > 0 &&
                    frame.height > 0 && frame.x_offset + frame.width <= canvas.width &&
                    frame.y_offset + frame.height <= canvas.height;
  Status status = Status::Ok();
  if (!fits) {
    status = Refused(VP8_STATUS_BITSTREAM_ERROR);
  } else {
    uint32_t* origin = decoded.pixels.pixels.data() +
                       static_cast<size_t>(frame.y_offset) * canvas.width + frame.x_offset;
    status = DecodeInto({frame.fragment.bytes, frame.fragment.size}, origin, frame.width,
                        frame.height, static_cast<size_t>(canvas.width));
  }
  WebPDemuxReleaseIterator(&frame);
  return status;
}

// libwebp writes rows top first, and its alpha as alpha; the picture keeps them bottom first,
// with 255 - alpha.
void FlipToPixelWords(Bitmap32& picture) {
  const size_t width = static_cast<size_t>(picture.width);
  for (int32_t top = 0, bottom = picture.height - 1; top <= bottom; ++top, --bottom) {
    uint32_t* a = picture.pixels.data() + static_cast<size_t>(top) * width;
    uint32_t* b = picture.pixels.data() + static_cast<size_t>(bottom) * width;
    // The middle row of an odd height is its own partner and is flipped once.
    for (size_t x = 0; x < width; ++x) {
      const uint32_t upper = a[x] ^ kTransparencyMask;
      a[x] = b[x] ^ kTransparencyMask;
      b[x] = upper;
    }
  }
}

}  // namespace

bool StartsAsWebp(std::span<const uint8_t> bytes) {
  constexpr uint8_t kRiff[] = {'R', 'I', 'F', 'F'};
  constexpr uint8_t kWebp[] = {'W', 'E', 'B', 'P'};
  return bytes.size() >= 12 && std::equal(kRiff, kRiff + 4, bytes.begin()) &&
         std::equal(kWebp, kWebp + 4, bytes.begin() + 8);
}

std::optional<PictureSize> WebpPictureSize(std::span<const uint8_t> bytes) {
  WebPBitstreamFeatures features;
  if (!StartsAsWebp(bytes) ||
      WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK)
    return std::nullopt;
  return PictureSize{features.width, features.height};
}

std::optional<WebpHeaderFacts> ReadWebpHeaderFacts(std::span<const uint8_t> bytes) {
  WebPBitstreamFeatures features;
  if (!StartsAsWebp(bytes) ||
      WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK)
    return std::nullopt;
  if (features.has_alpha || features.has_animation ||
      !CheckImageSize(features.width, features.height).ok())
    return std::nullopt;
  // "RIFF", then the size of all that follows it.
  constexpr size_t kRiffHeader = 8;
  ByteReader riff(bytes);
  riff.seek(4);
  const uint32_t riffSize = riff.u32();
  if (uint64_t{riffSize} + kRiffHeader > bytes.size()) return std::nullopt;
  constexpr uint16_t kOpaqueBitDepth = 24;
  return WebpHeaderFacts{{{features.width, features.height}, kOpaqueBitDepth},
                         features.format == 2};
}

Result<DecodedWebp> DecodeWebp(std::span<const uint8_t> bytes) {
  if (!StartsAsWebp(bytes))
    return MakeError(ErrorCode::Malformed, Tr("Message", "The file is not a WebP picture."));
  WebPBitstreamFeatures features;
  if (const VP8StatusCode code = WebPGetFeatures(bytes.data(), bytes.size(), &features);
      code != VP8_STATUS_OK) {
    return Refused(code);
  }
  PICT_TRY(CheckImageSize(features.width, features.height));
  DecodedWebp decoded;
  decoded.lossless = features.format == 2;
  if (features.has_animation) {
    // The canvas outside the first frame is transparent: 0 is libwebp's transparent black,
    // before the flip below.
    decoded.pixels = Bitmap32(features.width, features.height, 0);
    PICT_TRY(DecodeFirstFrame(bytes, decoded));
  } else {
    decoded.pixels = Bitmap32::ForOverwrite(features.width, features.height);
    PICT_TRY(DecodeInto(bytes, decoded.pixels.pixels.data(), features.width, features.height,
                        static_cast<size_t>(features.width)));
  }
  FlipToPixelWords(decoded.pixels);
  decoded.hasAlpha = features.has_alpha && HasTransparency(decoded.pixels);
  return decoded;
}

}  // namespace pict
