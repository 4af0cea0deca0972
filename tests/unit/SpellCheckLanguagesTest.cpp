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
    EXPECT_EQ(Velunar::spellCheckLanguages(names.data()), c.expected) << c.names.front();
  }
  EXPECT_TRUE(Velunar::spellCheckLanguages(nullptr).empty());
}
