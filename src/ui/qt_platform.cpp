/*
 * Answers the program's platform requests with Qt: palette colours, message boxes, file and colour
 * choosers, template dialogs, and the wake-up that gets posted messages pumped. The window and the
 * callbacks arrive through the connect methods; before that, a title, note, cursor, repaint or
 * wake-up request is dropped without an error. Opening and saving share one chooser routine and
 * one remembered start folder. Filter numbers count from 1 in requests and results but from 0 in
 * Qt's list, so the chooser converts them both ways.
 */
#include "ui/qt_platform.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPalette>
#include <QRegularExpression>

#include "core/alpha.h"
#include "ui/dialog_host.h"

namespace pict::ui {
namespace {

// Qt wants the patterns in parentheses with spaces between them: "JPEG" with "*.jpg;*.jpeg"
// becomes "JPEG (*.jpg *.jpeg)". chooseFile takes the default suffix from this text and finds the
// chosen filter by it, so a change of form here must be matched there.
QString FilterText(const FileFilter& f) {
  QString patterns = QString::fromStdString(f.patterns);
  patterns.replace(';', ' ');
  return QString::fromStdString(f.description) + " (" + patterns + ")";
}

// Colours cross with their alpha: the top byte of a ColorRef holds 255 minus it.
QColor ToQColor(ColorRef c) {
  const PixelWord p = PixelFromColorRef(c);
  return QColor(static_cast<int>(RedOf(p)), static_cast<int>(GreenOf(p)),
                static_cast<int>(BlueOf(p)), static_cast<int>(AlphaOf(p)));
}

ColorRef FromQColor(const QColor& c) {
  return WithAlpha(MakeColorRef(static_cast<uint32_t>(c.red()), static_cast<uint32_t>(c.green()),
                                static_cast<uint32_t>(c.blue())),
                   static_cast<uint32_t>(c.alpha()));
}

QPalette::ColorRole RoleOf(SystemColor color) {
  switch (color) {
    case SystemColor::ButtonFace:
      return QPalette::Button;
    case SystemColor::ButtonText:
      return QPalette::ButtonText;
    case SystemColor::ButtonShadow:
      return QPalette::Dark;
    case SystemColor::ButtonHighlight:
      return QPalette::Light;
    case SystemColor::Light3D:
      return QPalette::Midlight;
    case SystemColor::DarkShadow3D:
      return QPalette::Shadow;
    case SystemColor::Highlight:
      return QPalette::Highlight;
    case SystemColor::HighlightText:
      return QPalette::HighlightedText;
  }
  // Reached only by a value that none of the cases names.
  return QPalette::Button;
}

}  // namespace

PixelWord QtPlatform::systemColor(SystemColor color) const {
  // The Active group is asked for by name, so the colour stays the same when the window loses the
  // focus. The palette's alpha is not passed on.
  const QColor c = QApplication::palette().color(QPalette::Active, RoleOf(color));
  return MakePixel(static_cast<uint32_t>(c.red()), static_cast<uint32_t>(c.green()),
                   static_cast<uint32_t>(c.blue()));
}

void QtPlatform::connectWindow(QWidget* window, std::function<void()> pump,
                               std::function<void(WindowPart)> repaint) {
  // The window is not owned here; it also serves as the parent of the message boxes and choosers,
  // so it must outlive their use.
  window_ = window;
  pump_ = std::move(pump);
  repaint_ = std::move(repaint);
}

void QtPlatform::connectCanvas(std::function<void(CanvasCursor)> setCursor) {
  setCursor_ = std::move(setCursor);
}

void QtPlatform::connectStatusBar(std::function<void(const QString&)> showNote) {
  showNote_ = std::move(showNote);
}

void QtPlatform::beep() {
  QApplication::beep();
}

void QtPlatform::showStatusNote(std::string_view text) {
  if (showNote_) showNote_(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtPlatform::setWindowTitle(std::string_view title) {
  if (window_)
    window_->setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
}

void QtPlatform::setCanvasCursor(CanvasCursor cursor) {
  if (setCursor_) setCursor_(cursor);
}

MessageBoxAnswer QtPlatform::messageBox(std::string_view text, std::string_view caption,
                                        MessageBoxButtons buttons, MessageBoxIcon icon) {
  QMessageBox box(window_);
  box.setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  switch (icon) {
    case MessageBoxIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageBoxIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageBoxIcon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageBoxIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
  }
  if (buttons == MessageBoxButtons::Ok) {
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageBoxAnswer::Ok;
  }
  if (buttons == MessageBoxButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Whatever ends the box other than Yes counts as No.
    return box.exec() == QMessageBox::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
  }
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Yes);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageBoxAnswer::Yes;
    case QMessageBox::No:
      return MessageBoxAnswer::No;
    // Closing the box without choosing Yes or No lands here too, so it cancels.
    default:
      return MessageBoxAnswer::Cancel;
  }
}

std::optional<FileDialogResult> QtPlatform::chooseFile(const FileDialogRequest& request,
                                                       bool save) {
  QFileDialog dialog(window_, QString::fromStdString(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a name that does not exist yet; opening insists on an existing file.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const FileFilter& f : request.filters) filters << FilterText(f);
  dialog.setNameFilters(filters);
  // From a number counted from 1 to a list index. Without filters the index means nothing, so both
  // uses below test for an empty list first.
  const int index = FilterIndexOrFirst(request.filterIndex, request.filters.size()) - 1;
  if (!filters.isEmpty()) dialog.selectNameFilter(filters[index]);
  // A name typed without an extension takes the chosen filter's, so that "photo" saved as JPEG
  // becomes photo.jpg; the request's default serves filters without a single extension.
  const QString fallbackSuffix = QString::fromStdString(request.defaultExtension);
  // Only a filter that ends in one plain pattern names a suffix: "JPEG (*.jpg)" gives jpg, while
  // "JPEG (*.jpg *.jpeg)" and "All (*)" do not match and give the request's default.
  auto suffixFor = [&](const QString& filter) {
    const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch m = single.match(filter);
    return m.hasMatch() ? m.captured(1) : fallbackSuffix;
  };
  dialog.setDefaultSuffix(filters.isEmpty() ? fallbackSuffix : suffixFor(filters[index]));
  // The suffix set above fits only the filter selected at the start, so it is set again whenever
  // the user picks another.
  connect(&dialog, &QFileDialog::filterSelected, &dialog,
          [&](const QString& filter) { dialog.setDefaultSuffix(suffixFor(filter)); });
  // A proposed name with a folder starts the chooser there; otherwise it starts where the
  // last chooser of this run ended, or in the user's Pictures folder.
  if (request.fileName.find('/') == std::string::npos)
    dialog.setDirectory(QString::fromStdString(startFolder_.folder()));
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  FileDialogResult result;
  result.path = dialog.selectedFiles().front().toStdString();
  // Only an accepted choice moves the start folder; a cancelled chooser has already returned.
  startFolder_.remember(result.path);
  // The filter is found again by its text: the third gives 2 + 1 = 3, and of two with equal text
  // the first is reported. A text not in the list gives -1 + 1 = 0, which the next line turns into
  // 1.
  result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (result.filterIndex <= 0) result.filterIndex = 1;
  return result;
}

std::optional<FileDialogResult> QtPlatform::chooseOpenFile(const FileDialogRequest& request) {
  return chooseFile(request, false);
}

std::optional<FileDialogResult> QtPlatform::chooseSaveFile(const FileDialogRequest& request) {
  return chooseFile(request, true);
}

std::optional<ColorRef> QtPlatform::chooseColor(ColorRef initial,
                                                std::array<ColorRef, 16>& customColors) {
  // Qt keeps the custom colours for the whole program, not per dialog, so the caller's are loaded
  // before the dialog opens and read back after it.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, ToQColor(customColors[i]));
  const QColor chosen =
      QColorDialog::getColor(ToQColor(initial), window_, QString(), QColorDialog::ShowAlphaChannel);
  // Read back before the test for a cancelled dialog, so custom colours edited there are kept even
  // when no colour is chosen.
  for (int i = 0; i < 16; ++i) customColors[i] = FromQColor(QColorDialog::customColor(i));
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

int QtPlatform::runDialog(const DialogTemplate& dialog, DialogProcedure& procedure) {
  DialogHost host(dialog, procedure, *this, window_);
  return host.run();
}

void QtPlatform::wakeEventLoop() {
  // The exchange lets only the first of several posts queue a call: ten posts before the loop
  // turns cause one pump. The test of pump_ comes first, so a wake-up without a pump does not
  // leave the flag set and block later ones. Nothing guards pump_ itself, so connectWindow must
  // run before another thread can post.
  if (!pump_ || pumpPending_.exchange(true)) return;
  // A queued call runs on the thread this object lives in, whichever thread posted.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before pumping, so that a message posted during the pump queues another call;
        // cleared afterwards, that wake-up could be lost.
        pumpPending_ = false;
        pump_();
      },
      Qt::QueuedConnection);
}

void QtPlatform::invalidate(WindowPart part) {
  if (repaint_) repaint_(part);
}

void QtPlatform::quit(int exitCode) {
  // This only tells the event loop to end with the code; the caller carries on after it returns.
  QApplication::exit(exitCode);
}

}  // namespace pict::ui
