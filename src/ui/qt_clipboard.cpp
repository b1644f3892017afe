#include "ui/qt_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <system_error>

#include "app/clipboard_exchange.h"
#include "app/uri_list.h"
#include "core/image_limits.h"
#include "core/parallel.h"
#include "ui/qt_clipboard_picture.h"
#include "ui/qt_clipboard_wait.h"
#include "ui/qt_platform.h"
#include "ui/x11_clipboard_reader.h"

namespace pict::ui {
namespace {

// The owner's list of forms is short; an owner that does not give it within this time is taken
// to hold no picture, so that Paste stays greyed instead of waiting on it.
constexpr std::chrono::milliseconds kTargetsSilence{2000};
// A picture is sent as the owner encodes it: a large one may take seconds per part.
constexpr std::chrono::milliseconds kTransferSilence{5000};
constexpr uint64_t kTargetsBytesCap = 64u << 10;

QClipboard& Clipboard() {
  return *QGuiApplication::clipboard();
}

Bitmap32 PixelsOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap32 picture(rgb.width(), rgb.height());
  for (int32_t y = 0; y < picture.height; ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
    uint32_t* out = picture.row(y).data();
    for (int32_t x = 0; x < picture.width; ++x) out[x] = line[x] & kColorMask;
  }
  return picture;
}

// Reads `target` from another program through a connection of its own, off this thread.
Result<std::optional<std::vector<uint8_t>>> ReadFromOwner(std::string_view target, uint64_t limit,
                                                          const ClipboardProgress& progress) {
  Result<std::optional<std::vector<uint8_t>>> result = ClipboardSilentError();
  RunClipboardRead(
      [&](const std::atomic<bool>& cancelled, std::atomic<uint64_t>& bytesRead) {
        if (auto reader = X11ClipboardReader::Connect(nullptr))
          result = reader->read(target, {limit, kTransferSilence, &cancelled, &bytesRead});
      },
      progress);
  return result;
}

Result<std::vector<std::string>> TargetsFromOwner(const ClipboardProgress& progress) {
  Result<std::vector<std::string>> result = ClipboardSilentError();
  RunClipboardRead(
      [&](const std::atomic<bool>& cancelled, std::atomic<uint64_t>& bytesRead) {
        if (auto reader = X11ClipboardReader::Connect(nullptr))
          result = reader->targets({kTargetsBytesCap, kTargetsSilence, &cancelled, &bytesRead});
      },
      progress);
  return result;
}

// Whether Paste can be offered for these forms: a picture, or a file manager's list of copied
// files, which Paste reads the first picture file of (and explains when it is none).
bool AnyPasteableType(const std::vector<std::string>& types) {
  for (const std::string& type : types)
    if (IsPictureType(type) || type == kUriListMimeType || type == kGnomeCopiedFilesMimeType)
      return true;
  return false;
}

std::vector<std::string> TypesOf(const QMimeData* data) {
  std::vector<std::string> types;
  if (data)
    for (const QString& type : data->formats()) types.push_back(type.toStdString());
  return types;
}

}  // namespace

bool IsPictureType(std::string_view mimeType) {
  return mimeType.starts_with("image/") || mimeType == kDibMimeType;
}

QtClipboard::QtClipboard() : x11_(QGuiApplication::platformName() == "xcb") {
  if (!x11_) return;
  connect(&Clipboard(), &QClipboard::dataChanged, this, &QtClipboard::onChanged);
  onChanged();
}

void QtClipboard::onChanged() {
  uint64_t change = 0;
  {
    std::lock_guard lock(answer_->mutex);
    change = ++answer_->change;
    answer_->known = false;
    if (Clipboard().ownsClipboard()) {
      // Our own data: asking it costs nothing and cannot hang.
      answer_->known = true;
      answer_->hasPicture = AnyPasteableType(TypesOf(Clipboard().mimeData()));
      return;
    }
  }
  try {
    StartThread([answer = answer_, change] {
      Result<std::vector<std::string>> types = ClipboardSilentError();
      try {
        if (auto reader = X11ClipboardReader::Connect(nullptr))
          types = reader->targets({kTargetsBytesCap, kTargetsSilence, nullptr, nullptr});
      } catch (const std::bad_alloc&) {
        return;  // unanswered: Paste stays offered and asks when it runs
      }
      std::lock_guard lock(answer->mutex);
      if (answer->change != change) return;
      answer->known = true;
      answer->hasPicture = types.ok() && AnyPasteableType(types.value());
    }).detach();
  } catch (const std::system_error&) {
    // No thread to ask with: Paste stays offered and asks when it runs.
  } catch (const std::bad_alloc&) {
  }
}

void QtClipboard::set(std::shared_ptr<const ClipboardPicture> picture) {
  Clipboard().setMimeData(new QtClipboardPicture(std::move(picture)));  // Qt owns it
}

std::shared_ptr<const ClipboardPicture> QtClipboard::own() const {
  // Under X11, mimeData() of another program's clipboard would ask that program.
  if (x11_ && !Clipboard().ownsClipboard()) return nullptr;
  const auto* held = dynamic_cast<const QtClipboardPicture*>(Clipboard().mimeData());
  return held ? held->picture() : nullptr;
}

bool QtClipboard::hasPicture() const {
  if (x11_) {
    std::lock_guard lock(answer_->mutex);
    // Not yet answered: Paste stays offered, and waits with its limits when it runs.
    return !answer_->known || answer_->hasPicture;
  }
  const QMimeData* data = Clipboard().mimeData();
  if (!data) return false;
  return data->hasImage() || AnyPasteableType(TypesOf(data));
}

Result<std::optional<std::vector<uint8_t>>> QtClipboard::data(std::string_view mimeType,
                                                              uint64_t limit,
                                                              const ClipboardProgress& progress) {
  using Bytes = std::optional<std::vector<uint8_t>>;
  if (x11_ && !Clipboard().ownsClipboard()) return ReadFromOwner(mimeType, limit, progress);
  const QMimeData* data = Clipboard().mimeData();
  const QString type = QString::fromUtf8(mimeType.data(), static_cast<qsizetype>(mimeType.size()));
  if (!data || !data->hasFormat(type)) return Bytes();
  const QByteArray bytes = data->data(type);
  if (static_cast<uint64_t>(bytes.size()) > limit) return ClipboardTooLargeError(limit);
  return Bytes(std::in_place, bytes.begin(), bytes.end());
}

Result<std::optional<Bitmap32>> QtClipboard::picture(uint64_t limit,
                                                     const ClipboardProgress& progress) {
  using Picture = std::optional<Bitmap32>;
  if (!x11_ || Clipboard().ownsClipboard()) {
    const QImage image = Clipboard().image();
    if (image.isNull()) return Picture();
    return Picture(PixelsOf(image));
  }
  auto types = TargetsFromOwner(progress);
  PICT_TRY(types);
  for (const std::string& type : types.value()) {
    // The forms the program reads itself were asked for already.
    if (!IsPictureType(type) || type == kBmpMimeType || type == kPngMimeType) continue;
    auto bytes = ReadFromOwner(type, limit, progress);
    PICT_TRY(bytes);
    if (!bytes.value()) continue;
    QByteArray array = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.value()->data()),
                                               static_cast<qsizetype>(bytes.value()->size()));
    QBuffer buffer(&array);
    QImageReader reader(&buffer);
    // Room for a picture at the size cap, and no more, before Qt allocates it.
    reader.setAllocationLimit(static_cast<int>((kMaxImagePixels * 4) >> 20));
    const QImage image = reader.read();
    if (!image.isNull()) return Picture(PixelsOf(image));
  }
  return Picture();
}

void QtPlatform::setClipboard(std::shared_ptr<const ClipboardPicture> picture) {
  clipboard_.set(std::move(picture));
}

std::shared_ptr<const ClipboardPicture> QtPlatform::ownClipboardPicture() {
  return clipboard_.own();
}

Result<std::optional<std::vector<uint8_t>>> QtPlatform::clipboardData(
    std::string_view mimeType, uint64_t limit, const ClipboardProgress& progress) {
  return clipboard_.data(mimeType, limit, progress);
}

bool QtPlatform::clipboardHasPicture() {
  return clipboard_.hasPicture();
}

Result<std::optional<Bitmap32>> QtPlatform::clipboardPicture(uint64_t limit,
                                                             const ClipboardProgress& progress) {
  return clipboard_.picture(limit, progress);
}

}  // namespace pict::ui
