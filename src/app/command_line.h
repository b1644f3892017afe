#pragma once
// The file named on a raw command line that begins with the program path in double quotes:
// either the text between the next pair of quotes or the rest of the line, blanks included.

#include <optional>
#include <string>
#include <string_view>

namespace pict {

std::optional<std::string> ParseCommandLine(std::string_view commandLine);

}  // namespace pict
