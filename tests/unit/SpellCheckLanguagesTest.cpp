#include "web/SpellCheckLanguages.h"

#include <gtest/gtest.h>

namespace {
struct Case {
  std::vector<const char*> names;
  std::vector<std::string> expected;
};
}  // namespace

TEST(SpellCheckLanguages, KeepsPlainLanguageNamesInOrderOnce) {
  const Case cases[] = {
      {{"de_CH.UTF-8", "de_CH", "de.UTF-8", "de", "C"}, {"de_CH", "de"}},
      {{"sr_RS.UTF-8@latin", "sr_RS@latin", "sr_RS", "sr", "C"}, {"sr_RS", "sr"}},
      {{"he_IL", "en_US", "he_IL", "POSIX"}, {"he_IL", "en_US"}},
      {{"C"}, {}},
      {{"", "C.UTF-8", "C"}, {}},
  };
  for (const auto& c : cases) {
    auto names = c.names;
    names.push_back(nullptr);
    EXPECT_EQ(Velunar::spellCheckLanguages(names.data(), ""), c.expected) << c.names.front();
  }
  EXPECT_TRUE(Velunar::spellCheckLanguages(nullptr, "").empty());
}

// LANGUAGE names the languages, the locale (LANG) their territory: dictionaries
// exist for "en_US", not for a bare "en".
TEST(SpellCheckLanguages, TakeTheLocalesTerritoryAndLanguageToo) {
  const struct {
    const char* language;  // LANGUAGE, as g_get_language_names lists it
    std::vector<const char*> names;
    const char* locale;
    std::vector<std::string> expected;
  } cases[] = {
      {"en", {"en", "C"}, "en_US.UTF-8", {"en_US", "en"}},
      {"de:en", {"de", "en", "C"}, "en_GB.UTF-8", {"de", "en_GB", "en"}},
      {"de", {"de", "C"}, "en_US.UTF-8", {"de", "en_US", "en"}},
      {"(none)", {"en_US.UTF-8", "en_US", "en.UTF-8", "en", "C"}, "en_US.UTF-8", {"en_US", "en"}},
      {"pt_BR", {"pt_BR", "pt", "C"}, "sr_RS.UTF-8@latin", {"pt_BR", "pt", "sr_RS", "sr"}},
      {"en (C locale)", {"en", "C"}, "C.UTF-8", {"en"}},
  };
  for (const auto& c : cases) {
    auto names = c.names;
    names.push_back(nullptr);
    EXPECT_EQ(Velunar::spellCheckLanguages(names.data(), c.locale), c.expected) << c.language << " " << c.locale;
  }
}
