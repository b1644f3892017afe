#pragma once
// The interface's language. English is the source text of every message; the German, French
// and Spanish catalogues are compiled in from translations/*.ts, so the headless core and the
// batch tool translate without Qt. A text is marked with Tr (or PICT_TR_NOOP in a table built
// before the language is known) under a context, and scripts/update-translations collects the
// marked texts into the catalogues.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Marks `text` for the catalogues and leaves it as it is; Tr translates it where it is shown.
#define PICT_TR_NOOP(context, text) text

namespace pict {

enum class Language { English, German, French, Spanish };

// The process's language: English until a program's main chooses another. It is process-wide
// as the locale it comes from is, and written once at start-up before any text is built.
Language CurrentLanguage();
void SetLanguage(Language language);

// The language a locale name such as "de_DE.UTF-8" or "fr" asks for; English for "C", "POSIX"
// and the languages without a catalogue. An empty name asks for nothing.
std::optional<Language> LanguageOfLocaleName(std::string_view name);

// The language of the messages' locale: the first of LC_ALL, LC_MESSAGES and LANG that is set,
// as the C library chooses it.
Language LanguageFromEnvironment();

// "en", "de", "fr" or "es".
std::string_view LanguageCode(Language language);

// `source` in the current language, or `source` itself when the catalogue lacks it. The text
// lives as long as the program.
const char* Tr(const char* context, const char* source);

// `pattern` with %1 to %9 replaced by the arguments, so that a translation may put them in the
// order its language needs. "%%" is one percent sign.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace pict
