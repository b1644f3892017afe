#include "formats/gif/lzw_encoder.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "core/parallel.h"

namespace pict {
namespace {

constexpr int kMaxCodeBits = 12;                  // GIF codes are at most 12 bits wide
constexpr int kTableLimit = 1 << kMaxCodeBits;    // codes 0 to 4095
constexpr int kByteValues = 256;                  // one string-table row per possible byte
constexpr size_t kMaxSubBlockBytes = 255;         // a sub-block's length is a single byte
constexpr uint8_t kBlockTerminator = 0;           // the zero-length sub-block
constexpr int kMinimumCodeSize = 2;               // GIF has no 1-bit LZW code size
constexpr size_t kBoundCheckInterval = 1u << 13;  // indices between two looks at the best length
constexpr int kLanesPerThread = 4;                // attempts interleaved to overlap lookups

// The fixed codes for one minimum code size.
struct CodeSpace {
  explicit CodeSpace(int codeSize)
      : minCodeSize(std::max(codeSize, kMinimumCodeSize)),
        clear(1 << minCodeSize),
        end(clear + 1),
        firstFree(clear + 2) {}
  int minCodeSize;
  int clear;
  int end;
  int firstFree;
};

// The entries (prefix code, byte) of one table, looked up in one step: for each byte a row of
// 4096 codes. 0 means "no entry", since no stored entry can have code 0.
class StringTable {
 public:
  StringTable() : child_(static_cast<size_t>(kTableLimit) * kByteValues, 0) {}

  uint16_t find(int prefix, uint8_t byte) const { return child_[KeyOf(prefix, byte)]; }
  void add(int prefix, uint8_t byte, int code) {
    const uint32_t key = KeyOf(prefix, byte);
    child_[key] = static_cast<uint16_t>(code);
    keys_.push_back(key);
  }
  // Empties the table by undoing what was stored, far cheaper than wiping all rows.
  void clear() {
    for (uint32_t key : keys_) child_[key] = 0;
    keys_.clear();
  }
  // The stored keys in the order of their codes.
  std::span<const uint32_t> keys() const { return keys_; }
  // Makes the table hold exactly `keys`, with codes from `firstCode` on.
  void assign(std::span<const uint32_t> keys, int firstCode) {
    clear();
    for (uint32_t key : keys) {
      child_[key] = static_cast<uint16_t>(firstCode++);
      keys_.push_back(key);
    }
  }
  // The raw rows, for the search's inner loop: row[KeyOf(prefix, byte)].
  const uint16_t* rows() const { return child_.data(); }

 private:
  // Byte-major: neighbouring pixels of a photograph share their byte far more often than their
  // prefix code, so this order keeps the rows in use in the cache.
  static uint32_t KeyOf(int prefix, uint8_t byte) {
    return (static_cast<uint32_t>(byte) << kMaxCodeBits) | static_cast<uint32_t>(prefix);
  }
  std::vector<uint16_t> child_;
  std::vector<uint32_t> keys_;
};

// Packs codes least significant bit first.
class CodeWriter {
 public:
  CodeWriter() = default;
  explicit CodeWriter(size_t expectedBytes) { bytes_.reserve(expectedBytes); }

  void put(uint32_t code, int width) {
    pending_ |= static_cast<uint64_t>(code) << pendingBits_;
    pendingBits_ += width;
    while (pendingBits_ >= 8) {
      bytes_.push_back(static_cast<uint8_t>(pending_));
      pending_ >>= 8;
      pendingBits_ -= 8;
    }
  }
  size_t bitCount() const { return bytes_.size() * 8 + static_cast<size_t>(pendingBits_); }
  // Drops everything after the first `bits` bits.
  void truncate(size_t bits) {
    if (bits >= bitCount()) return;
    const size_t whole = bits / 8;
    pendingBits_ = static_cast<int>(bits % 8);
    pending_ = pendingBits_ > 0 ? bytes_[whole] & ((1u << pendingBits_) - 1) : 0;
    bytes_.resize(whole);
  }
  // The packed bytes, the last partial byte with its high bits 0.
  std::vector<uint8_t> finish() && {
    if (pendingBits_ > 0) bytes_.push_back(static_cast<uint8_t>(pending_));
    return std::move(bytes_);
  }

 private:
  std::vector<uint8_t> bytes_;
  uint64_t pending_ = 0;
  int pendingBits_ = 0;
};

// The size in the file of image data whose codes take `bits` bits.
size_t PackedLength(size_t bits) {
  const size_t raw = (bits + 7) / 8;
  const size_t lengthBytes = (raw + kMaxSubBlockBytes - 1) / kMaxSubBlockBytes;
  return 1 + raw + lengthBytes + 1;  // code size byte, data, length bytes, terminator
}

std::vector<uint8_t> PackSubBlocks(int minCodeSize, const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out;
  out.reserve(PackedLength(raw.size() * 8));
  out.push_back(static_cast<uint8_t>(minCodeSize));
  for (size_t offset = 0; offset < raw.size(); offset += kMaxSubBlockBytes) {
    const size_t length = std::min(kMaxSubBlockBytes, raw.size() - offset);
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), raw.begin() + static_cast<ptrdiff_t>(offset),
               raw.begin() + static_cast<ptrdiff_t>(offset + length));
  }
  out.push_back(kBlockTerminator);
  return out;
}

// Where unlimited coding filled its table: everything an attempt that freezes there needs.
struct FillPoint {
  size_t bitsSoFar = 0;  // bits written up to and including the code that filled the table
  size_t nextIndex = 0;  // the index that starts the string after it
  size_t keysBegin = 0;  // the full table's keys in Recording::keys, in the order of their codes
};

struct Recording {
  std::vector<FillPoint> fills;
  std::vector<uint32_t> keys;

  std::span<const uint32_t> tableAt(const FillPoint& fill, const CodeSpace& codes) const {
    return std::span(keys).subspan(fill.keysBegin,
                                   static_cast<size_t>(kTableLimit - codes.firstFree));
  }
};

struct Coded {
  CodeWriter writer;
  int resets = 0;
};

// One attempt of the coding; records the fill points when `recording` is given.
Coded CodeIndices(std::span<const uint8_t> indices, const CodeSpace& codes, int allowedResets,
                  Recording* recording) {
  Coded coded{CodeWriter(indices.size() * kMaxCodeBits / 8 + 16), 0};
  CodeWriter& out = coded.writer;
  StringTable table;
  int next = codes.firstFree;         // the slot that receives the entry made with the next code
  int width = codes.minCodeSize + 1;  // 12 from slot 2049 on, so also once the table is full
  bool frozen = false;

  out.put(static_cast<uint32_t>(codes.clear), width);
  if (indices.empty()) {
    out.put(static_cast<uint32_t>(codes.end), width);
    return coded;
  }
  int current = indices[0];
  for (size_t i = 1; i < indices.size(); ++i) {
    const uint8_t byte = indices[i];
    const int extended = table.find(current, byte);
    if (extended != 0) {
      current = extended;
      continue;
    }
    out.put(static_cast<uint32_t>(current), width);
    if (!frozen) {
      if (next < kTableLimit) {
        table.add(current, byte, next);
        ++next;
        if (next > (1 << width) && width < kMaxCodeBits) ++width;
      } else if (coded.resets < allowedResets) {
        if (recording) {
          recording->fills.push_back({out.bitCount(), i, recording->keys.size()});
          recording->keys.insert(recording->keys.end(), table.keys().begin(), table.keys().end());
        }
        out.put(static_cast<uint32_t>(codes.clear), kMaxCodeBits);
        table.clear();
        next = codes.firstFree;
        width = codes.minCodeSize + 1;
        ++coded.resets;
      } else {
        frozen = true;
      }
    }
    current = byte;
  }
  out.put(static_cast<uint32_t>(current), width);
  // The end code's width follows the slot after the last code's; a frozen table is at 12 bits.
  if (next + 1 > (1 << width) && width < kMaxCodeBits) ++width;
  out.put(static_cast<uint32_t>(codes.end), width);
  return coded;
}

// After a freeze every code is 12 bits wide, so the rest of an attempt's length only needs the
// number of codes. The current string's code and the end code close every attempt.
constexpr size_t kClosingBits = 2 * kMaxCodeBits;

size_t FrozenLength(size_t bitsSoFar, size_t codesWritten) {
  return PackedLength(bitsSoFar + codesWritten * kMaxCodeBits + kClosingBits);
}

void LowerBest(std::atomic<size_t>& best, size_t length) {
  size_t seen = best.load(std::memory_order_relaxed);
  while (length < seen && !best.compare_exchange_weak(seen, length, std::memory_order_relaxed)) {
  }
}

// Measures the attempts that freeze the table at a fill point, kLanesPerThread at a time on one
// thread: the lanes' table lookups do not depend on each other, so the processor overlaps them.
// An attempt is given up (length 0) once it is sure to be longer than the best one so far.
class FrozenAttemptRunner {
 public:
  FrozenAttemptRunner(std::span<const uint8_t> indices, const CodeSpace& codes,
                      const Recording& recording, std::atomic<int>& nextAttempt,
                      std::atomic<size_t>& best, std::vector<size_t>& lengths)
      : indices_(indices),
        codes_(codes),
        recording_(recording),
        nextAttempt_(nextAttempt),
        best_(best),
        lengths_(lengths),
        tables_(kLanesPerThread) {}

  void run() {
    for (int k = 0; k < kLanesPerThread; ++k) start(k);
    for (;;) {
      size_t steps = kBoundCheckInterval;
      int busy = 0;
      for (const Lane& lane : lanes_) {
        if (lane.attempt < 0) continue;
        ++busy;
        steps = std::min(steps, indices_.size() - lane.position);
      }
      if (busy == 0) return;
      if (busy == kLanesPerThread) {
        advanceAll(steps);
      } else {
        for (Lane& lane : lanes_)
          if (lane.attempt >= 0) advance(lane, kBoundCheckInterval);
      }
      for (int k = 0; k < kLanesPerThread; ++k) settle(k);
    }
  }

 private:
  struct Lane {
    int attempt = -1;  // -1: idle
    size_t position = 0;
    uint32_t current = 0;
    size_t codesWritten = 0;
    size_t bitsSoFar = 0;
    const uint16_t* rows = nullptr;
  };

  void start(int k) {
    Lane& lane = lanes_[static_cast<size_t>(k)];
    lane.attempt = nextAttempt_.fetch_sub(1);
    if (lane.attempt < 0) return;
    const FillPoint& fill = recording_.fills[static_cast<size_t>(lane.attempt)];
    StringTable& table = tables_[static_cast<size_t>(k)];
    table.assign(recording_.tableAt(fill, codes_), codes_.firstFree);
    lane.position = fill.nextIndex + 1;
    lane.current = indices_[fill.nextIndex];
    lane.codesWritten = 0;
    lane.bitsSoFar = fill.bitsSoFar;
    lane.rows = table.rows();
  }

  // One step of the greedy parse, without a branch the processor could mispredict.
  static void Step(uint32_t byte, const uint16_t* rows, uint32_t& current, size_t& codesWritten) {
    const uint32_t extended = rows[(byte << kMaxCodeBits) | current];
    codesWritten += extended == 0;
    current = extended != 0 ? extended : byte;
  }

  void advanceAll(size_t steps) {
    std::array<const uint8_t*, kLanesPerThread> data;
    std::array<uint32_t, kLanesPerThread> current;
    std::array<size_t, kLanesPerThread> codesWritten;
    std::array<const uint16_t*, kLanesPerThread> rows;
    for (size_t k = 0; k < kLanesPerThread; ++k) {
      data[k] = indices_.data() + lanes_[k].position;
      current[k] = lanes_[k].current;
      codesWritten[k] = lanes_[k].codesWritten;
      rows[k] = lanes_[k].rows;
    }
    for (size_t j = 0; j < steps; ++j)
      for (size_t k = 0; k < kLanesPerThread; ++k)
        Step(data[k][j], rows[k], current[k], codesWritten[k]);
    for (size_t k = 0; k < kLanesPerThread; ++k) {
      lanes_[k].position += steps;
      lanes_[k].current = current[k];
      lanes_[k].codesWritten = codesWritten[k];
    }
  }

  void advance(Lane& lane, size_t steps) {
    const size_t stop = std::min(indices_.size(), lane.position + steps);
    for (; lane.position < stop; ++lane.position)
      Step(indices_[lane.position], lane.rows, lane.current, lane.codesWritten);
  }

  // Records a finished attempt or gives up a hopeless one, and starts the next in its lane.
  void settle(int k) {
    Lane& lane = lanes_[static_cast<size_t>(k)];
    if (lane.attempt < 0) return;
    const size_t length = FrozenLength(lane.bitsSoFar, lane.codesWritten);
    if (lane.position == indices_.size()) {
      lengths_[static_cast<size_t>(lane.attempt)] = length;
      LowerBest(best_, length);
      start(k);
    } else if (length > best_.load(std::memory_order_relaxed)) {
      lengths_[static_cast<size_t>(lane.attempt)] = 0;
      start(k);
    }
  }

  std::span<const uint8_t> indices_;
  const CodeSpace& codes_;
  const Recording& recording_;
  std::atomic<int>& nextAttempt_;
  std::atomic<size_t>& best_;
  std::vector<size_t>& lengths_;
  std::vector<StringTable> tables_;
  std::array<Lane, kLanesPerThread> lanes_{};
};

struct Search {
  int resets = 0;  // of the shortest attempt
  Coded unlimited;
  Recording recording;
};

// Attempt a (allowing a resets, a below the resets R that unlimited coding makes) is unlimited
// coding up to fill point a + 1 and a frozen table from there, so only the part after its
// freeze is coded again.
Search SearchShortest(std::span<const uint8_t> indices, const CodeSpace& codes) {
  Search search;
  search.unlimited = CodeIndices(indices, codes, kUnlimitedResets, &search.recording);
  const int made = search.unlimited.resets;
  search.resets = made;
  if (made == 0) return search;

  // lengths[a]: the attempt allowing a resets; 0 when it was given up as longer than another.
  std::vector<size_t> lengths(static_cast<size_t>(made) + 1, 0);
  lengths.back() = PackedLength(search.unlimited.writer.bitCount());
  std::atomic<size_t> best = lengths.back();
  // The attempts that freeze near the end are the cheapest and tighten the bound soonest.
  std::atomic<int> nextAttempt = made - 1;
  auto work = [&] {
    FrozenAttemptRunner(indices, codes, search.recording, nextAttempt, best, lengths).run();
  };

  // One runner per worker. The attempts go to whichever runner is free, so a runner the calling
  // thread takes over from a thread that could not start finds them all handed out already.
  const unsigned lanes = static_cast<unsigned>(kLanesPerThread);
  const unsigned workers = WorkerCount(0, (static_cast<size_t>(made) + lanes - 1) / lanes);
  ForEachBlock(workers, workers, [&](size_t) {
    if (nextAttempt.load() >= 0) work();
  });

  // The shortest; scanning down lets the attempt with fewer resets win a tie.
  size_t shortest = lengths.back();
  for (int a = made - 1; a >= 0; --a) {
    const size_t length = lengths[static_cast<size_t>(a)];
    if (length != 0 && length <= shortest) {
      shortest = length;
      search.resets = a;
    }
  }
  return search;
}

// The output of the attempt allowing `resets` resets, from the unlimited one: its bits up to
// the fill point where the attempt freezes, then the rest coded with that full table.
std::vector<uint8_t> FinishFrozen(std::span<const uint8_t> indices, const CodeSpace& codes,
                                  Search& search) {
  const FillPoint& fill = search.recording.fills[static_cast<size_t>(search.resets)];
  CodeWriter& out = search.unlimited.writer;
  out.truncate(fill.bitsSoFar);
  StringTable table;
  table.assign(search.recording.tableAt(fill, codes), codes.firstFree);
  int current = indices[fill.nextIndex];
  for (size_t i = fill.nextIndex + 1; i < indices.size(); ++i) {
    const int extended = table.find(current, indices[i]);
    if (extended != 0) {
      current = extended;
    } else {
      out.put(static_cast<uint32_t>(current), kMaxCodeBits);
      current = indices[i];
    }
  }
  out.put(static_cast<uint32_t>(current), kMaxCodeBits);
  out.put(static_cast<uint32_t>(codes.end), kMaxCodeBits);
  return std::move(out).finish();
}

}  // namespace

LzwAttempt LzwEncodeAttempt(std::span<const uint8_t> indices, int codeSize, int allowedResets) {
  const CodeSpace codes(codeSize);
  Coded coded = CodeIndices(indices, codes, allowedResets, nullptr);
  return {PackSubBlocks(codes.minCodeSize, std::move(coded.writer).finish()), coded.resets};
}

int ShortestLzwResets(std::span<const uint8_t> indices, int codeSize) {
  return SearchShortest(indices, CodeSpace(codeSize)).resets;
}

std::vector<uint8_t> LzwEncode(std::span<const uint8_t> indices, int codeSize) {
  const CodeSpace codes(codeSize);
  Search search = SearchShortest(indices, codes);
  if (search.resets == search.unlimited.resets)
    return PackSubBlocks(codes.minCodeSize, std::move(search.unlimited.writer).finish());
  return PackSubBlocks(codes.minCodeSize, FinishFrozen(indices, codes, search));
}

}  // namespace pict
