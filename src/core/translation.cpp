/*
 * Keeps one process-wide language and turns source texts into that language. A program can read
 * the language from the environment and store it; each Tr call then loads it again and searches
 * that catalogue by context and source. Substitute works on the pattern it is handed, so translate
 * first and fill in the arguments afterwards.
 */
#include "core/translation.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "core/translation_catalogue.h"

namespace pict {
namespace {

std::atomic<Language> current{Language::English};

// Must order entries as the catalogue is sorted, context before source and byte by byte, or the
// binary search in Tr misses entries that exist.
int Compare(const CatalogueEntry& entry, const char* context, const char* source) {
  if (const int c = std::strcmp(entry.context, context); c != 0) return c;
  return std::strcmp(entry.source, source);
}

}  // namespace

Language CurrentLanguage() {
  return current.load(std::memory_order_relaxed);
}

void SetLanguage(Language language) {
  current.store(language, std::memory_order_relaxed);
}

std::optional<Language> LanguageOfLocaleName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // "ll_CC.codeset@modifier": only the language matters here.
  const std::string_view language = name.substr(0, name.find_first_of("_.@"));
  if (language == "de") return Language::German;
  if (language == "fr") return Language::French;
  if (language == "es") return Language::Spanish;
  return Language::English;
}

Language LanguageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An unset variable and an empty one are both passed over, but "C" yields English and ends the
    // search: LC_ALL=C wins over LANG=de_DE.
    if (const auto language = LanguageOfLocaleName(value ? value : "")) return *language;
  }
  return Language::English;
}

std::string_view LanguageCode(Language language) {
  switch (language) {
    case Language::German:
      return "de";
    case Language::French:
      return "fr";
    case Language::Spanish:
      return "es";
    case Language::English:
      break;
  }
  return "en";
}

const char* Tr(const char* context, const char* source) {
  const auto entries = CatalogueOf(CurrentLanguage());
  const auto it = std::lower_bound(
      entries.begin(), entries.end(), 0,
      [&](const CatalogueEntry& entry, int) { return Compare(entry, context, source) < 0; });
  // The search stops at the first entry not below the key, which may be another message, hence the
  // equality test.
  if (it != entries.end() && Compare(*it, context, source) == 0) return it->translation;
  return source;
}

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == '%') {
        text += '%';
        ++i;
        continue;
      }
      const size_t index = static_cast<size_t>(next - '1');
      // A placeholder without an argument stays as written: "%3" with two arguments remains "%3".
      // Inserted arguments are not scanned again, so a "%1" inside one survives.
      if (next >= '1' && next <= '9' && index < args.size()) {
        text += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace pict
