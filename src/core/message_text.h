#pragma once
// The pieces of a message that names a file. A name is shown with its control characters
// escaped, so that a name holding a newline cannot split a one-line message or pass for two
// files; a reason is the text that says what went wrong, without the file's name.

#include <string>
#include <string_view>

namespace pict {

// `name` with backslashes doubled and control characters written as \n, \t, \r or \xNN.
std::string EscapedName(std::string_view name);

// EscapedName in double quotes, as a sentence of a message box shows it.
std::string QuotedName(std::string_view name);

// `reason` as the end of a one-line message: line breaks become spaces and a final full stop
// is dropped ("x.bmp: No such file or directory").
std::string ReasonClause(std::string_view reason);

// `reason` as a sentence of its own, ending in one full stop.
std::string ReasonSentence(std::string_view reason);

}  // namespace pict
