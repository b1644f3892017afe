#pragma once
// The batch tool's lists of words: the table keeps the subcommands that take a setting, the
// words a setting takes and the formats it is for as space-separated words, and messages join
// names as a sentence does.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pict::cli {

// The place of `word` among the space-separated words of `list`, from 0.
std::optional<size_t> WordIndex(std::string_view list, std::string_view word);
bool ListsWord(std::string_view list, std::string_view word);
// The word at `index`; empty past the last.
std::string_view WordAt(std::string_view list, size_t index);

// "a", "a and b", "a, b and c".
std::string JoinedNames(const std::vector<std::string_view>& names);

}  // namespace pict::cli
