#include "app/recovery/recovery_keeper.h"

#include <filesystem>
#include <new>
#include <utility>

#include "app/main_frame.h"
#include "core/message_text.h"
#include "core/translation.h"

namespace pict {
namespace {

Result<RecoveryCopy> ReadCopy(const OrphanCopy& orphan) {
  Result<ByteBuffer> bytes = orphan.read();
  if (!bytes.ok()) return bytes.error();
  return DecodeRecoveryCopy(bytes.value());
}

}  // namespace

std::string RestoreQuestion(const std::string& fileName) {
  const std::string shown = fileName.empty() ? Tr("Dialog", "Untitled")
                                             : std::filesystem::path(fileName).filename().string();
  return Substitute(
      Tr("Message", "Pictorine was closed without saving %1. Restore the unsaved picture?"),
      {QuotedName(shown)});
}

RecoveryKeeper::RecoveryKeeper(MainFrame& frame, Platform& platform, std::string folder)
    : frame_(frame), platform_(platform), folder_(std::move(folder)), writer_(folder_) {}

RecoveryKeeper::~RecoveryKeeper() {
  if (frame_.destroyed()) writer_.remove();
}

RecoveryFacts RecoveryKeeper::currentFacts() const {
  RecoveryFacts facts;
  facts.fileName = frame_.document().fileName();
  facts.saveFormat = frame_.files().documentSaveFormat();
  facts.fileBitDepth = frame_.document().fileBitDepth();
  facts.hotSpotX = frame_.state().toolState.hotSpotX;
  facts.hotSpotY = frame_.state().toolState.hotSpotY;
  return facts;
}

void RecoveryKeeper::tick(Clock::time_point now) {
  if (offering_ || frame_.destroyed()) return;
  if (!frame_.files().modified()) {
    if (copiedState_) writer_.remove();
    copiedState_.reset();
    return;
  }
  if (frame_.canvasCaptured()) return;
  const uint64_t state = frame_.document().history().currentStateId();
  RecoveryFacts facts = currentFacts();
  if (copiedState_ == state && copiedFacts_ == facts) return;
  if (lastCopy_ && now - *lastCopy_ < kMinInterval) return;
  lastCopy_ = now;  // also after a failure, so that a full memory is not tried every tick
  try {
    writer_.write(EncodeRecoveryCopy(frame_.document().committed(), facts));
  } catch (const std::bad_alloc&) {
    return;  // no room for the copy's bytes: the window goes on without a new copy
  }
  copiedState_ = state;
  copiedFacts_ = std::move(facts);
}

void RecoveryKeeper::offerRestore() {
  if (offering_ || frame_.destroyed()) return;
  std::optional<OrphanCopy> orphan = folder_.claimNewestOrphan();
  if (!orphan) return;
  std::optional<Result<RecoveryCopy>> copy;
  try {
    copy.emplace(ReadCopy(*orphan));
  } catch (const std::bad_alloc&) {
    return;  // the copy stays for a start with more memory to spare
  }
  if (!copy->ok()) {
    orphan->remove();  // damaged: nothing in it can be shown
    return;
  }
  offering_ = true;
  const MessageBoxAnswer answer =
      platform_.messageBox(RestoreQuestion((*copy)->facts.fileName), kMessageCaption,
                           MessageBoxButtons::YesNo, MessageBoxIcon::Question);
  offering_ = false;
  if (answer != MessageBoxAnswer::Yes) {
    orphan->remove();
    return;
  }
  // The picture on show may have changed while the question was open, or be a named file the
  // program opened at start; it goes only as any other picture would.
  if (!frame_.files().confirmDiscard()) return;  // the copy stays for the next start
  const RecoveryFacts facts = (*copy)->facts;
  try {
    frame_.files().restoreRecovered(std::move(copy->value()));
  } catch (const std::bad_alloc&) {
    ShowOutOfMemory(platform_);  // the picture on show stays, and the copy for the next start
    return;
  }
  writer_.waitUntilIdle();  // the folder's own files are the writer's while it works
  if (folder_.adopt(std::move(*orphan)).ok()) {
    copiedState_ = frame_.document().history().currentStateId();
    copiedFacts_ = facts;
  } else {
    orphan->remove();  // the next tick writes this window's own copy
  }
}

}  // namespace pict
