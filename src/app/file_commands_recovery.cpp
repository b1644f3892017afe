// The file commands' share of crash recovery: a recovered picture is opened as if it had just
// been edited, so the question on close, Save and Save As treat it as any unsaved change.

#include <algorithm>
#include <utility>

#include "app/file_commands.h"
#include "app/menu_state.h"
#include "tools/tool_state.h"

namespace pict {

void FileCommands::restoreRecovered(RecoveryCopy&& copy) {
  // replaceImage starts a history whose state was never saved: the picture reads as changed.
  document_.replaceImage(std::move(copy.picture));
  document_.setFileBitDepth(copy.facts.fileBitDepth);
  document_.setFileName(std::move(copy.facts.fileName));
  view_.resetScrollPosition();
  view_.hostVisible = false;
  document_.refreshDisplay();
  // Save is offered once the picture has a name to save to, as after Open or Save As.
  menu_.saveGreyed = document_.fileName().empty() ? kMfGrayed : kMfEnabled;
  documentSaveFormat_ = copy.facts.saveFormat;
  state_.toolState.hotSpotX = std::min(copy.facts.hotSpotX, ToolState::kMaxHotSpot);
  state_.toolState.hotSpotY = std::min(copy.facts.hotSpotY, ToolState::kMaxHotSpot);
  env_.postViewRefresh();
}

}  // namespace pict
