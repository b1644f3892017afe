/*
 * Gathers whole cursor files in memory and joins them into one RIFF file. The begin call sets the
 * options and drops earlier frames, add checks and copies one frame at a time, and finish works
 * out all chunk sizes, writes the chunks in order and closes the writer, so a new begin must come
 * before the next add. A refusal from finish leaves the frames and the open state as they were.
 */
#include "formats/ani/animated_cursor_writer.h"

#include <string_view>
#include <utility>

#include "core/byte_writer.h"
#include "core/translation.h"
#include "formats/ico/icon_source.h"

namespace pict {
namespace {

constexpr uint32_t kChunkHeaderSize = 8;  // id and size; a chunk's size leaves them out
constexpr uint32_t kFormTypeSize = 4;     // "ACON", "fram"
constexpr uint32_t kHeaderSize = 36;
constexpr uint32_t kFlagIconFrames = 0x1;  // the frames are icon-format data
constexpr uint32_t kFlagSequence = 0x2;    // a "seq " chunk gives the order of the steps

Error Refused(ErrorCode code, const char* why) {
  return MakeError(code, why);
}

void WriteId(ByteWriter& out, std::string_view id) {
  for (char c : id) out.u8(static_cast<uint8_t>(c));
}

// The frame numbers of every step: forward, then back without repeating either end.
std::vector<uint32_t> Steps(CursorSequence sequence, uint32_t frames) {
  std::vector<uint32_t> steps;
  for (uint32_t i = 0; i < frames; ++i) steps.push_back(i);
  // Four frames give 0 1 2 3 2 1, and two give just 0 1. With a single frame, frames - 2 wraps to
  // a huge number and the test against frames ends the loop at once.
  if (sequence == CursorSequence::Oscillate)
    for (uint32_t i = frames - 2; i >= 1 && i < frames; --i) steps.push_back(i);
  return steps;
}

}  // namespace

void AnimatedCursorWriter::begin(const AnimatedCursorOptions& options) {
  options_ = options;
  frames_.clear();
  begun_ = true;
}

Status AnimatedCursorWriter::add(std::span<const uint8_t> cursorFile) {
  if (!begun_) {
    return Refused(ErrorCode::InvalidArgument,
                   "The animated cursor writer was given a frame before it began a file.");
  }
  // Parsed only as a check; the result is not kept, and the file's own bytes are stored.
  PICT_TRY(ParseIconSource(cursorFile, IconFileType::Cursor));
  frames_.emplace_back(cursorFile.begin(), cursorFile.end());
  return Status::Ok();
}

Result<std::vector<uint8_t>> AnimatedCursorWriter::finish() {
  if (!begun_ || frames_.empty()) {
    return Refused(ErrorCode::InvalidArgument,
                   Tr("Message", "An animated cursor needs at least one frame."));
  }
  const bool oscillate = options_.sequence == CursorSequence::Oscillate;
  if (oscillate && frames_.size() < 2) {
    return Refused(ErrorCode::InvalidArgument,
                   Tr("Message", "An oscillating cursor needs at least two frames."));
  }
  const uint32_t frameCount = static_cast<uint32_t>(frames_.size());
  const std::vector<uint32_t> steps = Steps(options_.sequence, frameCount);

  // Every size is known before anything is written, so the buffer is exactly the file.
  uint64_t listSize = kFormTypeSize;
  // The pad byte of an odd frame counts in the list's size but not in the icon chunk's own size.
  for (const auto& frame : frames_) listSize += kChunkHeaderSize + frame.size() + frame.size() % 2;
  const uint64_t sequenceSize = oscillate ? 4 * uint64_t{steps.size()} : 0;
  // Counts everything after the RIFF id and size. One looping frame of 101 bytes makes a list of 4
  // + 8 + 101 + 1 = 114 and a form of 4 + 8 + 36 + 8 + 114 = 170, so the file has 178 bytes.
  const uint64_t riffSize = kFormTypeSize + kChunkHeaderSize + kHeaderSize +
                            (oscillate ? kChunkHeaderSize + sequenceSize : 0) + kChunkHeaderSize +
                            listSize;
  // The form's size is larger than the list's, the sequence's and each frame's, so this one test
  // covers their narrowing to 32 bits below.
  if (riffSize > UINT32_MAX) {
    return Refused(ErrorCode::TooLarge,
                   Tr("Message", "The animated cursor would be larger than 4 GiB."));
  }

  std::vector<uint8_t> file;
  file.reserve(kChunkHeaderSize + riffSize);
  ByteWriter out(file);
  WriteId(out, "RIFF");
  out.u32(static_cast<uint32_t>(riffSize));
  WriteId(out, "ACON");

  WriteId(out, "anih");
  out.u32(kHeaderSize);
  // The size appears twice: first as the chunk's size, then as the header's own first field.
  out.u32(kHeaderSize);
  out.u32(frameCount);
  out.u32(static_cast<uint32_t>(steps.size()));
  out.fill(16, 0);  // width, height, bits per pixel, planes: the frames say
  out.s32(options_.rate);
  out.u32(oscillate ? kFlagIconFrames | kFlagSequence : kFlagIconFrames);

  if (oscillate) {
    WriteId(out, "seq ");
    out.u32(static_cast<uint32_t>(sequenceSize));
    for (uint32_t step : steps) out.u32(step);
  }

  WriteId(out, "LIST");
  out.u32(static_cast<uint32_t>(listSize));
  WriteId(out, "fram");
  for (const auto& frame : frames_) {
    WriteId(out, "icon");
    out.u32(static_cast<uint32_t>(frame.size()));
    out.bytes(frame);
    if (frame.size() % 2 != 0) out.u8(0);  // chunks start on even offsets
  }

  begun_ = false;
  frames_.clear();
  return file;
}

}  // namespace pict
