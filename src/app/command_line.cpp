#include "app/command_line.h"

namespace pict {

std::optional<std::string> ParseCommandLine(std::string_view line) {
  // Skip the quoted program path: everything up to and including the second double quote.
  // A line with fewer than two quotes has an unquoted path, which ends at the first blank.
  size_t i = 0;
  const size_t first = line.find('"');
  const size_t second = first == std::string_view::npos ? first : line.find('"', first + 1);
  if (second != std::string_view::npos) {
    i = second + 1;
  } else {
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  }
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i == line.size()) return std::nullopt;

  std::string name;
  bool quoteOpen = false;
  for (; i < line.size(); ++i) {
    if (line[i] == '"') {
      if (quoteOpen) break;
      quoteOpen = true;
      continue;
    }
    name += line[i];
  }
  // An empty pair of quotes names nothing.
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace pict
