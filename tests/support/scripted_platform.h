#pragma once
// A Platform for headless tests. Every chooser, message box and dialog takes its answer from a
// script the test sets up beforehand, and everything the program asked for is recorded.

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/fake_dialog.h"

namespace pict::testing {

class ScriptedPlatform : public Platform {
 public:
  using DialogScript = std::function<void(FakeDialog&)>;

  // Scripts, consumed in order.
  std::deque<std::optional<FileDialogResult>> openAnswers, saveAnswers;
  std::deque<std::optional<ColorRef>> colorAnswers;
  // The custom colours the user leaves in the chooser, one per opening; without a script they
  // stay as offered.
  std::deque<std::array<ColorRef, 16>> customColorEdits;
  std::deque<MessageBoxAnswer> messageAnswers;
  std::map<std::string, std::deque<DialogScript>> dialogScripts;

  // Records.
  int beeps = 0;
  std::vector<std::string> statusNotes;
  std::vector<std::string> titles;  // every title set, the last one shown
  CanvasCursor canvasCursor = CanvasCursor::Crosshair;
  std::atomic<int> wakes = 0;  // posting may happen on any thread
  std::map<WindowPart, int> invalidations;
  std::optional<int> quitCode;
  struct Shown {
    std::string text, caption;
  };
  std::vector<Shown> messages;
  std::vector<FileDialogRequest> openRequests, saveRequests;
  std::vector<std::string> dialogsRun;
  struct ColorRequest {
    ColorRef initial;
    std::array<ColorRef, 16> customColors;  // as offered
  };
  std::vector<ColorRequest> colorRequests;

  // The classic desktop's colours, all different, so that a test can tell which one a pixel has.
  static constexpr PixelWord SystemColorOf(SystemColor color) {
    switch (color) {
      case SystemColor::ButtonFace:
        return 0x00C0C0C0;
      case SystemColor::ButtonText:
        return 0x00000000;
      case SystemColor::ButtonShadow:
        return 0x00808080;
      case SystemColor::ButtonHighlight:
        return 0x00FFFFFF;
      case SystemColor::Light3D:
        return 0x00DFDFDF;
      case SystemColor::DarkShadow3D:
        return 0x00404040;
      case SystemColor::Highlight:
        return 0x0000007F;
      case SystemColor::HighlightText:
        return 0x00FFFF00;
    }
    return 0;
  }
  // The clipboard's forms by MIME type, and a picture only the desktop can decode.
  std::map<std::string, std::vector<uint8_t>> clipboard;
  std::optional<Bitmap32> clipboardOtherPicture;
  // What Copy put there, and the error every read of another program's clipboard ends with.
  std::shared_ptr<const ClipboardPicture> copied;
  std::optional<Error> clipboardFailure;
  std::deque<std::optional<TextFont>> fontAnswers;
  struct DrawnText {
    PixelRect box;
    std::string text;
    TextFont font;
    PixelWord colour;
  };
  std::vector<DrawnText> textsDrawn;

  void beep() override { ++beeps; }
  void showStatusNote(std::string_view text) override { statusNotes.emplace_back(text); }
  void setWindowTitle(std::string_view title) override { titles.emplace_back(title); }
  PixelWord systemColor(SystemColor color) const override { return SystemColorOf(color); }
  void setCanvasCursor(CanvasCursor cursor) override { canvasCursor = cursor; }
  MessageBoxAnswer messageBox(std::string_view text, std::string_view caption,
                              MessageBoxButtons buttons, MessageBoxIcon) override {
    messages.push_back({std::string(text), std::string(caption)});
    if (buttons == MessageBoxButtons::Ok) return MessageBoxAnswer::Ok;
    return take(messageAnswers, "message box");
  }
  std::optional<FileDialogResult> chooseOpenFile(const FileDialogRequest& r) override {
    openRequests.push_back(r);
    return take(openAnswers, "open dialog");
  }
  std::optional<FileDialogResult> chooseSaveFile(const FileDialogRequest& r) override {
    saveRequests.push_back(r);
    return take(saveAnswers, "save dialog");
  }
  std::optional<ColorRef> chooseColor(ColorRef initial,
                                      std::array<ColorRef, 16>& customColors) override {
    colorRequests.push_back({initial, customColors});
    if (!customColorEdits.empty()) customColors = take(customColorEdits, "custom colours");
    return take(colorAnswers, "colour chooser");
  }
  int runDialog(const DialogTemplate& t, DialogProcedure& proc) override {
    dialogsRun.push_back(t.name);
    auto script = take(dialogScripts[t.name], ("dialog " + t.name).c_str());
    FakeDialog dialog(t, proc, *this);
    dialog.open();
    script(dialog);
    if (!dialog.ended()) throw std::logic_error("dialog " + t.name + " was left open");
    return dialog.result();
  }
  void setClipboard(std::shared_ptr<const ClipboardPicture> picture) override {
    clipboard.clear();
    clipboardOtherPicture.reset();
    clipboardFailure.reset();
    copied = std::move(picture);
  }
  // A form a test puts there stands for another program that took the clipboard from us.
  std::shared_ptr<const ClipboardPicture> ownClipboardPicture() override {
    return clipboard.empty() && !clipboardOtherPicture ? copied : nullptr;
  }
  Result<std::optional<std::vector<uint8_t>>> clipboardData(
      std::string_view mimeType, uint64_t limit, const ClipboardProgress& progress) override {
    if (clipboardFailure) return *clipboardFailure;
    const auto it = clipboard.find(std::string(mimeType));
    if (it == clipboard.end()) return std::optional<std::vector<uint8_t>>();
    if (it->second.size() > limit)
      return MakeError(ErrorCode::TooLarge, "The scripted clipboard form is over the limit.");
    progress(it->second.size());
    return std::optional(it->second);
  }
  bool clipboardHasPicture() override {
    return !clipboard.empty() || clipboardOtherPicture.has_value() || copied != nullptr;
  }
  Result<std::optional<Bitmap32>> clipboardPicture(uint64_t, const ClipboardProgress&) override {
    if (clipboardFailure) return *clipboardFailure;
    return clipboardOtherPicture;
  }
  // The bytes another program gets when it asks for our copy in `mimeType`.
  std::vector<uint8_t> copiedForm(std::string_view mimeType) const {
    auto bytes = copied->encode(mimeType);
    return bytes ? bytes.value() : std::vector<uint8_t>();
  }
  // Stands in for the glyphs: one pixel of ink per character along the box's top row.
  void drawText(Bitmap32& surface, const PixelRect& box, std::string_view text,
                const TextFont& font, PixelWord colour) override {
    textsDrawn.push_back({box, std::string(text), font, colour});
    for (size_t i = 0; i < text.size() && box.left + static_cast<int32_t>(i) < box.right; ++i)
      if (surface.contains(box.left + static_cast<int32_t>(i), box.top))
        surface.at(box.left + static_cast<int32_t>(i), box.top) = colour;
  }
  bool chooseFont(TextFont& font) override {
    const std::optional<TextFont> answer = take(fontAnswers, "font chooser");
    if (!answer) return false;
    font = *answer;
    return true;
  }
  void wakeEventLoop() override { ++wakes; }
  void invalidate(WindowPart part) override { ++invalidations[part]; }
  void quit(int exitCode) override { quitCode = exitCode; }

 private:
  template <class T>
  static T take(std::deque<T>& queue, const char* what) {
    if (queue.empty()) throw std::logic_error(std::string("unscripted ") + what);
    T v = std::move(queue.front());
    queue.pop_front();
    return v;
  }
};

}  // namespace pict::testing
