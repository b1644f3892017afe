/*
 * Builds the title from what follows the last slash, so an empty path or one ending in a slash
 * counts as untitled.
 */
#include "app/window_title.h"

#include "core/translation.h"

namespace pict {

std::string WindowTitle(std::string_view path, bool modified) {
  const size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::string title = modified ? "*" : "";
  title += name.empty() ? std::string_view(Tr("Dialog", "Untitled")) : name;
  title += " - Pictorine";
  return title;
}

}  // namespace pict
