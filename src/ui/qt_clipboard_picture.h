#pragma once
// The copied picture as Qt's clipboard holds it: it lists its forms without encoding them and
// encodes one when a program asks for it, on the interface thread where Qt serves requests.

#include <QMimeData>
#include <memory>

#include "platform/platform.h"

namespace pict::ui {

class QtClipboardPicture final : public QMimeData {
  Q_OBJECT
 public:
  explicit QtClipboardPicture(std::shared_ptr<const ClipboardPicture> picture);

  const std::shared_ptr<const ClipboardPicture>& picture() const { return picture_; }
  QStringList formats() const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  std::shared_ptr<const ClipboardPicture> picture_;
};

}  // namespace pict::ui
