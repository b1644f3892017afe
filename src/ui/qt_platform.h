#pragma once
// The platform services on Qt: message boxes, choosers, modal dialogs from templates, and the
// event-loop wake-up through which posted messages reach the program.

#include <QObject>
#include <atomic>
#include <functional>

#include "app/chooser_start_folder.h"
#include "platform/platform.h"
#include "ui/qt_clipboard.h"

class QWidget;

namespace pict::ui {

class QtPlatform : public QObject, public Platform {
  Q_OBJECT
 public:
  // `pump` delivers the program's posted messages; `repaint` paints a part of the window again.
  void connectWindow(QWidget* window, std::function<void()> pump,
                     std::function<void(WindowPart)> repaint);

  // `setCursor` shows a canvas cursor over the view.
  void connectCanvas(std::function<void(CanvasCursor)> setCursor);
  // `showNote` shows a passing note in the status bar.
  void connectStatusBar(std::function<void(const QString&)> showNote);

  void beep() override;
  void showStatusNote(std::string_view text) override;
  void setWindowTitle(std::string_view title) override;
  PixelWord systemColor(SystemColor color) const override;
  void setCanvasCursor(CanvasCursor cursor) override;
  MessageBoxAnswer messageBox(std::string_view text, std::string_view caption,
                              MessageBoxButtons buttons, MessageBoxIcon icon) override;
  std::optional<FileDialogResult> chooseOpenFile(const FileDialogRequest& request) override;
  std::optional<FileDialogResult> chooseSaveFile(const FileDialogRequest& request) override;
  std::optional<ColorRef> chooseColor(ColorRef initial,
                                      std::array<ColorRef, 16>& customColors) override;
  int runDialog(const DialogTemplate& dialog, DialogProcedure& procedure) override;
  // The clipboard: qt_clipboard.cpp.
  void setClipboard(std::shared_ptr<const ClipboardPicture> picture) override;
  std::shared_ptr<const ClipboardPicture> ownClipboardPicture() override;
  Result<std::optional<std::vector<uint8_t>>> clipboardData(
      std::string_view mimeType, uint64_t limit, const ClipboardProgress& progress) override;
  bool clipboardHasPicture() override;
  Result<std::optional<Bitmap32>> clipboardPicture(uint64_t limit,
                                                   const ClipboardProgress& progress) override;
  // Text and font chooser: qt_clipboard_text.cpp.
  void drawText(Bitmap32& surface, const PixelRect& box, std::string_view text,
                const TextFont& font, PixelWord colour) override;
  bool chooseFont(TextFont& font) override;
  void wakeEventLoop() override;
  void invalidate(WindowPart part) override;
  void quit(int exitCode) override;

 private:
  std::optional<FileDialogResult> chooseFile(const FileDialogRequest& request, bool save);

  QWidget* window_ = nullptr;
  QtClipboard clipboard_;
  ChooserStartFolder startFolder_;
  std::function<void()> pump_;
  std::function<void(WindowPart)> repaint_;
  std::function<void(CanvasCursor)> setCursor_;
  std::function<void(const QString&)> showNote_;
  // Set by whichever thread posted first; cleared on the interface thread before it pumps.
  std::atomic<bool> pumpPending_ = false;
};

}  // namespace pict::ui
