// The interface's language: which locale names choose which catalogue, the order of the
// locale variables, and the placeholders a translation may reorder.

#include "core/translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/translation_catalogue.h"

namespace pict {
namespace {

TEST(TranslationTest, LocaleNamesChooseTheirLanguage) {
  struct Case {
    const char* name;
    std::optional<Language> language;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", Language::German},
      {"de", Language::German},
      {"fr_CA.utf8", Language::French},
      {"es_MX@euro", Language::Spanish},
      {"en_GB.UTF-8", Language::English},
      {"C", Language::English},
      {"C.UTF-8", Language::English},
      {"POSIX", Language::English},
      {"pt_BR.UTF-8", Language::English},  // no catalogue: the source texts
      {"deu", Language::English},          // only the two-letter code names German
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocaleName(c.name), c.language) << c.name;
}

// Sets the three locale variables for one test and puts them back after it.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (int i = 0; i < 3; ++i) {
      const char* value = std::getenv(kNames[i]);
      saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  ~LocaleVariables() {
    for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::optional<std::string> saved_[3];
};

TEST(TranslationTest, LcAllThenLcMessagesThenLangDecide) {
  const LocaleVariables restore;
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language language;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, "es_ES.UTF-8", Language::Spanish},
      {nullptr, "fr_FR.UTF-8", "es_ES.UTF-8", Language::French},
      {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", Language::German},
      {"C", "fr_FR.UTF-8", nullptr, Language::English},  // LC_ALL=C asks for the source texts
      {"", "", "fr_FR.UTF-8", Language::French},         // an empty variable is unset
  };
  for (const Case& c : cases) {
    LocaleVariables::Set("LC_ALL", c.lcAll);
    LocaleVariables::Set("LC_MESSAGES", c.lcMessages);
    LocaleVariables::Set("LANG", c.lang);
    EXPECT_EQ(LanguageFromEnvironment(), c.language)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(TranslationTest, SubstituteFillsNumberedPlaceholdersInAnyOrder) {
  EXPECT_EQ(Substitute("%2 von %1", {"3", "2"}), "2 von 3");
  EXPECT_EQ(Substitute("%1 at 100 %% and %1", {"x"}), "x at 100 % and x");
  // A placeholder without its argument and a lone percent sign stay as written.
  EXPECT_EQ(Substitute("%1 %3 100 %", {"a", "b"}), "a %3 100 %");
  // An argument is not read again for placeholders.
  EXPECT_EQ(Substitute("%1", {"%2"}), "%2");
}

TEST(TranslationTest, EachCatalogueIsOrderedForItsLookUp) {
  for (const Language language : {Language::German, Language::French, Language::Spanish}) {
    const auto entries = CatalogueOf(language);
    ASSERT_FALSE(entries.empty());
    for (size_t i = 1; i < entries.size(); ++i) {
      const int context = std::strcmp(entries[i - 1].context, entries[i].context);
      EXPECT_TRUE(context < 0 ||
                  (context == 0 && std::strcmp(entries[i - 1].source, entries[i].source) < 0))
          << entries[i].context << " " << entries[i].source;
    }
  }
  EXPECT_TRUE(CatalogueOf(Language::English).empty());
}

TEST(TranslationTest, TrFindsTheCurrentLanguagesTextAndElseKeepsTheSource) {
  struct Case {
    Language language;
    const char* file;
  };
  for (const Case& c : {Case{Language::German, "&Datei"}, Case{Language::French, "&Fichier"},
                        Case{Language::Spanish, "&Archivo"}, Case{Language::English, "&File"}}) {
    SetLanguage(c.language);
    EXPECT_STREQ(Tr("Menu", "&File"), c.file);
    // The same words under another context, and a text the catalogue lacks, stay English.
    EXPECT_STREQ(Tr("Filter", "&File"), "&File");
    const char* unknown = "No such text";
    EXPECT_EQ(Tr("Menu", unknown), unknown);
  }
  SetLanguage(Language::English);
}

}  // namespace
}  // namespace pict
