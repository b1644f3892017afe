#pragma once
// What a drag onto the window carries: the first local file among its URLs, which a drop
// opens; several files open the first.

#include <QString>
#include <optional>

class QMimeData;

namespace pict::ui {

std::optional<QString> FirstDroppedFile(const QMimeData* data);

}  // namespace pict::ui
