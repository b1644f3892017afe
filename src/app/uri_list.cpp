#include "app/uri_list.h"

#include "app/recent_list.h"

namespace pict {

std::optional<std::string> FirstLocalFileOfUriList(std::string_view list) {
  while (!list.empty()) {
    const size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    // CR LF is the rule; a lone LF, and blanks around a line, are what programs also write.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    if (auto path = PathOfFileUri(line)) return path;
  }
  return std::nullopt;
}

}  // namespace pict
