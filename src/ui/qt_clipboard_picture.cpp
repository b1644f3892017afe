#include "ui/qt_clipboard_picture.h"

#include <new>

namespace pict::ui {

QtClipboardPicture::QtClipboardPicture(std::shared_ptr<const ClipboardPicture> picture)
    : picture_(std::move(picture)) {}

QStringList QtClipboardPicture::formats() const {
  QStringList types;
  for (const std::string& type : picture_->mimeTypes()) types << QString::fromStdString(type);
  return types;
}

QVariant QtClipboardPicture::retrieveData(const QString& mimeType, QMetaType) const {
  // Qt serves another program's request from its event loop, where an exception cannot pass:
  // a form that cannot be encoded is not given.
  try {
    auto bytes = picture_->encode(mimeType.toStdString());
    if (!bytes) return {};
    return QByteArray(reinterpret_cast<const char*>(bytes->data()),
                      static_cast<qsizetype>(bytes->size()));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace pict::ui
