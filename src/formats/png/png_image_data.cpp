#include "formats/png/png_image_data.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

// zlib's input pointers are const with this, as zlib never writes its input.
#define ZLIB_CONST
#include <zlib.h>

#include "core/band_pipeline.h"
#include "core/parallel.h"
#include "core/translation.h"
#include "formats/png/png_chunks.h"

namespace pict {
namespace {

// The chunk size libspng gave the files this writer wrote before it made its own chunks.
constexpr uInt kIdatBytes = 8192;
constexpr size_t kChunkSpan = kPngChunkFraming + kIdatBytes;
constexpr size_t kLengthAndType = 8;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;
// The zlib stream's two-byte header and four-byte trailer (the Adler-32 of the scanlines), which
// this writer puts around a raw deflate stream itself, so that the checksum of each band can be
// computed on the thread that made it.
constexpr size_t kZlibFraming = 6;
// About this many bytes of scanlines to a band: enough to keep a thread's work well above the
// cost of handing it over, few enough that the bands in flight fit in the caches.
constexpr size_t kBandBytes = size_t{1} << 18;

// The header zlib writes: the method and window size, then the level's class (the fastest for
// levels below 2 and for the strategies that do not search for matches), with check bits that
// make the pair a multiple of 31.
std::array<uint8_t, 2> ZlibHeader(const PngDeflateSettings& settings) {
  const unsigned levelClass = settings.strategy >= Z_HUFFMAN_ONLY || settings.level < 2 ? 0
                              : settings.level < 6                                      ? 1
                              : settings.level == 6                                     ? 2
                                                                                        : 3;
  unsigned header = (Z_DEFLATED + ((kWindowBits - 8) << 4)) << 8 | levelClass << 6;
  header += 31 - header % 31;
  return {static_cast<uint8_t>(header >> 8), static_cast<uint8_t>(header)};
}

Error Stopped() {
  return MakeError(ErrorCode::Cancelled, "The PNG file was not written: it was not needed.");
}

Error CompressorFailed() {
  return MakeError(ErrorCode::Io,
                   Tr("Message", "The PNG file could not be written (the compressor failed)."));
}

// Seals the chunks of a region as they are filled: the chunk at k * kChunkSpan is whole once
// `closed` has counted past it.
class ChunkSealer {
 public:
  explicit ChunkSealer(uint8_t* region) : region_(region) {}

  void closed(size_t count) {
    {
      const std::lock_guard guard(lock_);
      closed_ = count;
    }
    changed_.notify_one();
  }
  void finished() {
    {
      const std::lock_guard guard(lock_);
      finished_ = true;
    }
    changed_.notify_one();
  }
  // Seals chunks until `finished` has been called and every closed chunk is sealed.
  void run() {
    size_t sealed = 0;
    for (;;) {
      size_t closed = 0;
      {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [&] { return closed_ > sealed || finished_; });
        if (closed_ == sealed) return;
        closed = closed_;
      }
      for (; sealed < closed; ++sealed) SealPngChunk(region_ + sealed * kChunkSpan);
    }
  }

 private:
  uint8_t* region_;
  std::mutex lock_;
  std::condition_variable changed_;
  size_t closed_ = 0;
  bool finished_ = false;
};

// Tells the sealer that no more chunks come, however the scope ends.
class SealerEnd {
 public:
  explicit SealerEnd(ChunkSealer& sealer) : sealer_(sealer) {}
  ~SealerEnd() { sealer_.finished(); }
  SealerEnd(const SealerEnd&) = delete;
  SealerEnd& operator=(const SealerEnd&) = delete;

 private:
  ChunkSealer& sealer_;
};

// One zlib stream written into IDAT chunks laid out one after another from `region`, each
// framed as it fills, as libspng framed them: a chunk that deflate fills is closed at once, and
// the stream's end closes the last, whatever its length.
class ChunkedDeflate {
 public:
  ChunkedDeflate() = default;
  ~ChunkedDeflate() {
    if (started_) deflateEnd(&stream_);
  }
  ChunkedDeflate(const ChunkedDeflate&) = delete;
  ChunkedDeflate& operator=(const ChunkedDeflate&) = delete;

  Status start(const PngDeflateSettings& settings) {
    // Negative window bits: a raw stream, without zlib's header, trailer and checksum.
    const int code = deflateInit2(&stream_, settings.level, Z_DEFLATED, -kWindowBits, kMemoryLevel,
                                  settings.strategy);
    if (code == Z_MEM_ERROR) throw std::bad_alloc();
    if (code != Z_OK) return CompressorFailed();
    started_ = true;
    header_ = ZlibHeader(settings);
    return Status::Ok();
  }
  // The most chunks `bytes` of input can fill, the last, possibly empty, one included.
  size_t chunkBound(size_t bytes) {
    return (deflateBound(&stream_, bytes) + kZlibFraming) / kIdatBytes + 2;
  }
  Status place(uint8_t* region, size_t chunks, ChunkSealer* sealer) {
    region_ = region;
    capacity_ = chunks;
    sealer_ = sealer;
    open();
    return put(header_.data(), header_.size());
  }

  // Deflates `count` bytes whose Adler-32 is `checksum`.
  Status add(const uint8_t* bytes, size_t count, uLong checksum) {
    checksum_ = adler32_combine(checksum_, checksum, static_cast<z_off_t>(count));
    stream_.next_in = bytes;
    stream_.avail_in = static_cast<uInt>(count);
    do {
      const int code = deflate(&stream_, Z_NO_FLUSH);
      if (code != Z_OK && code != Z_BUF_ERROR) return CompressorFailed();
      if (stream_.avail_out == 0) PICT_TRY(renew());
    } while (stream_.avail_in > 0);
    return Status::Ok();
  }
  Status finish() {
    for (;;) {
      const int code = deflate(&stream_, Z_FINISH);
      if (code == Z_STREAM_END) break;
      if (code != Z_OK && code != Z_BUF_ERROR) return CompressorFailed();
      if (stream_.avail_out == 0) PICT_TRY(renew());
    }
    std::array<uint8_t, 4> trailer{};
    PutBigEndian32(trailer.data(), static_cast<uint32_t>(checksum_));
    PICT_TRY(put(trailer.data(), trailer.size()));
    close(kIdatBytes - stream_.avail_out);
    return Status::Ok();
  }
  // The bytes from the region's start to the end of the last chunk.
  size_t length() const { return (closed_ - 1) * kChunkSpan + kPngChunkFraming + lastLength_; }

 private:
  uint8_t* chunk(size_t k) const { return region_ + k * kChunkSpan; }
  void open() {
    uint8_t* at = chunk(closed_);
    std::copy_n("IDAT", 4, at + 4);
    stream_.next_out = at + kLengthAndType;
    stream_.avail_out = kIdatBytes;
  }
  void close(uInt length) {
    PutBigEndian32(chunk(closed_), length);
    lastLength_ = length;
    ++closed_;
    sealer_->closed(closed_);
  }
  // Bytes of our own into the stream: a full chunk is closed only when another byte comes, as
  // zlib's own trailer would have been written.
  Status put(const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      if (stream_.avail_out == 0) PICT_TRY(renew());
      *stream_.next_out++ = bytes[i];
      --stream_.avail_out;
    }
    return Status::Ok();
  }
  Status renew() {
    close(kIdatBytes);
    // deflateBound holds for every stream, so this is a fault of ours, reported as one.
    if (closed_ == capacity_) return CompressorFailed();
    open();
    return Status::Ok();
  }

  z_stream stream_{};
  bool started_ = false;
  std::array<uint8_t, 2> header_{};
  uLong checksum_ = adler32(0, nullptr, 0);
  uint8_t* region_ = nullptr;
  size_t capacity_ = 0;
  size_t closed_ = 0;
  uInt lastLength_ = 0;
  ChunkSealer* sealer_ = nullptr;
};

// How the rows are cut into bands.
struct Bands {
  int32_t rows;
  int32_t rowsPerBand;
  size_t count;
  size_t firstRow(size_t band) const { return band * static_cast<size_t>(rowsPerBand); }
  int32_t endRow(size_t band) const {
    return static_cast<int32_t>(std::min<size_t>(firstRow(band) + rowsPerBand, rows));
  }
  size_t bytes(size_t band, const PngScanlines& scanlines) const {
    return (static_cast<size_t>(endRow(band)) - firstRow(band)) * scanlines.scanlineBytes();
  }
};

}  // namespace

Status AppendPngImageData(ByteBuffer& file, const PngScanlines& scanlines, int32_t rows,
                          const PngDeflateSettings& settings, const std::atomic<bool>* stop) {
  const size_t lineBytes = scanlines.scanlineBytes();
  const auto rowsPerBand = static_cast<int32_t>(
      std::clamp<size_t>(kBandBytes / lineBytes, 1, static_cast<size_t>(std::max(rows, 1))));
  const Bands bands{
      rows, rowsPerBand,
      (static_cast<size_t>(rows) + rowsPerBand - 1) / static_cast<size_t>(rowsPerBand)};

  ChunkedDeflate deflater;
  PICT_TRY(deflater.start(settings));
  // The chunks are laid out in a region as large as the stream can need; the file is cut back
  // to what it holds at the end.
  const size_t start = file.size();
  const size_t chunks = deflater.chunkBound(lineBytes * static_cast<size_t>(rows));
  file.resize(start + chunks * kChunkSpan);
  ChunkSealer sealer(file.data() + start);
  PICT_TRY(deflater.place(file.data() + start, chunks, &sealer));

  const unsigned workers = WorkerCount(0, bands.count);
  // Everything the bands need is allocated before a thread starts, so that running out of
  // memory leaves no thread waiting.
  const size_t slots = BandSlots(bands.count, workers);
  const size_t bandBytes = lineBytes * static_cast<size_t>(bands.rowsPerBand);
  const size_t slotBytes = bandBytes + scanlines.scratchBytes();
  ByteBuffer memory(slots * slotBytes);
  // Each slot's band's Adler-32, written by its maker before the band is taken.
  std::vector<uLong> checksums(slots);
  std::jthread sealerThread;
  if (workers > 1) {
    try {
      sealerThread = StartThread([&] { sealer.run(); });
    } catch (const std::system_error&) {
      // The chunks are sealed below, on this thread.
    } catch (const std::bad_alloc&) {
    }
  }
  Status status;
  {
    // Declared after the thread, so that an exception lets the sealer end before the join.
    const SealerEnd end(sealer);
    status = RunBandPipeline(
        bands.count, workers,
        [&](size_t band, size_t slot) {
          uint8_t* at = memory.data() + slot * slotBytes;
          scanlines.write(static_cast<int32_t>(bands.firstRow(band)), bands.endRow(band), at,
                          at + bandBytes);
          checksums[slot] = adler32(1, at, static_cast<uInt>(bands.bytes(band, scanlines)));
        },
        [&](size_t band, size_t slot) -> Status {
          if (stop != nullptr && stop->load(std::memory_order_relaxed)) return Stopped();
          return deflater.add(memory.data() + slot * slotBytes, bands.bytes(band, scanlines),
                              checksums[slot]);
        });
    if (status.ok()) status = deflater.finish();
  }
  if (sealerThread.joinable()) {
    sealerThread.join();
  } else {
    sealer.run();
  }
  PICT_TRY(status);
  file.resize(start + deflater.length());
  return Status::Ok();
}

}  // namespace pict
