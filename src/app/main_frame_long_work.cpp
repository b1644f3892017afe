#include <memory>
#include <string>
#include <utility>

#include "app/main_frame.h"
#include "core/standalone_operand.h"

namespace pict {
namespace {

// What the status bar calls an operation while it runs: its menu item, without the access
// key's mark, the dialog's ellipsis or the keys.
std::string WorkNameOf(const MenuEntry* item) {
  if (item == nullptr) return {};
  std::string name;
  for (const char c : item->text.substr(0, item->text.find('\t'))) {
    if (c != '&') name += c;
  }
  const std::string ellipsis = "\u2026";
  if (name.ends_with(ellipsis)) name.resize(name.size() - ellipsis.size());
  return name;
}

}  // namespace

void MainFrame::runLongWorkInBackground(int64_t fromPixels, uint64_t fromBytes) {
  longWorkPlace_ = {&longWork_, fromBytes, fromPixels};
  fileCommands_.runLongWorkOn(longWorkPlace_);
  selectionCommands_.runLongWorkOn(longWorkPlace_);
}

void MainFrame::cancelLongWork() {
  longWork_.cancel();
  platform_.invalidate(WindowPart::StatusBar);
}

bool MainFrame::commandsWait() const {
  // The release of a drag writes the selection from what it held when the drag began, over
  // whatever a command did to it meanwhile.
  return longWork_.busy() || document_.selection().dragging;
}

bool MainFrame::WaitsForLongWork(CommandId id) {
  // The view's commands read only the surface, which the work never writes.
  return !ZoomShiftOf(id) && id != CommandId::FitToWindow && id != CommandId::ShowGrid &&
         id != CommandId::Exit;
}

void MainFrame::greyWhileLongWorkRuns(PopupId popup, bool beforeItsRules) {
  // Before the popup's own rules every waiting command is ungreyed, so that the rules alone
  // decide once the work has ended; after them, the work (or a selection's drag) greys them
  // all while it runs.
  if (!beforeItsRules && !commandsWait()) return;
  const auto walk = [&](auto& self, std::vector<MenuEntry>& entries, bool inside) -> void {
    for (MenuEntry& e : entries) {
      if (e.kind == MenuEntry::Kind::Popup) {
        self(self, e.children, e.popup == popup);
      } else if (inside && e.kind == MenuEntry::Kind::Command && WaitsForLongWork(e.id)) {
        e.greyed = !beforeItsRules;
      }
    }
  };
  walk(walk, menu_, false);
}

void MainFrame::startImageOperation(CommandId id, ImageCommands::Operation operation,
                                    const Operand& operand) {
  // The worker computes into a copy that it makes itself, so that the view, the history and
  // the recovery copy go on reading the document while it runs. The document's pixels are only
  // read meanwhile: whatever could write them waits, greyed.
  const Bitmap32* pixels = operand.pixels;
  const Bitmap32* display = operand.isSelection ? operand.displayPixels : nullptr;
  longWork_.start(
      WorkNameOf(findItem(id)), [this, pixels, display, operation]() -> BackgroundWork::Commit {
        auto copy = std::make_shared<StandaloneOperand>(Bitmap32(*pixels), display != nullptr);
        if (display != nullptr) copy->display() = *display;
        const Status status = operation.apply(copy->operand);
        return [this, copy, operation, status] {
          Operand target = document_.selectOperand();
          if (!status.ok()) return imageCommands_.finish(operation, target, status);
          const uint64_t before = document_.history().currentStateId();
          try {
            if (operation.resizes)
              target.replacePixels(std::move(copy->pixels));
            else
              *target.pixels = std::move(copy->pixels);
            imageCommands_.finish(operation, target, status);
          } catch (...) {
            if (document_.history().currentStateId() == before) document_.abandonOperand(target);
            throw;
          }
        };
      });
}

void MainFrame::endLongWork() {
  longWork_.finish();
}

void MainFrame::showLongWorkState() {
  if (longWork_.busy() == longWorkShown_) return;
  longWorkShown_ = longWork_.busy();
  platform_.invalidate(WindowPart::StatusBar);
  platform_.invalidate(WindowPart::Menu);
}

}  // namespace pict
