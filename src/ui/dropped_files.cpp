/*
 * Returns the path of the first local URL in drag data, or nullopt for null data or none.
 */
#include "ui/dropped_files.h"

#include <QMimeData>
#include <QUrl>

namespace pict::ui {

std::optional<QString> FirstDroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return std::nullopt;
}

}  // namespace pict::ui
