/*
 * Looks up words in a list held as one string with single spaces between them, and joins names for
 * messages. The lookups share ForEachWord, which stops at the first match.
 */
#include "cli/word_list.h"

#include <algorithm>

namespace pict::cli {
namespace {

// Calls visit(word, index) for each word until it returns true; returns whether one did.
template <class Visit>
bool ForEachWord(std::string_view list, Visit visit) {
  size_t start = 0;
  // Two spaces in a row give an empty word that takes an index too.
  for (size_t index = 0; start < list.size(); ++index) {
    const size_t end = std::min(list.find(' ', start), list.size());
    if (visit(list.substr(start, end - start), index)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<size_t> WordIndex(std::string_view list, std::string_view word) {
  std::optional<size_t> found;
  ForEachWord(list, [&](std::string_view w, size_t index) {
    if (w == word) found = index;
    return found.has_value();
  });
  return found;
}

bool ListsWord(std::string_view list, std::string_view word) {
  return WordIndex(list, word).has_value();
}

// Returns a view into the list, or an empty one when the index is past the last word.
std::string_view WordAt(std::string_view list, size_t index) {
  std::string_view found;
  ForEachWord(list, [&](std::string_view w, size_t i) {
    if (i == index) found = w;
    return i == index;
  });
  return found;
}

std::string JoinedNames(const std::vector<std::string_view>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // Three names give "a, b and c", two give "a and b".
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace pict::cli
