#include "platform/Locale.h"

#include <gtest/gtest.h>

namespace {

using platform::Locale;

struct Case {
  Locale::Environment environment;
  bool rightToLeft;
};

// Each of these display names contains "he" in some letter case, yet only the
// Hebrew ones are written from right to left.
const Case kCases[] = {
    {{"", "", "", "he"}, true},
    {{"", "", "", "he_IL.UTF-8"}, true},
    {{"", "", "", "iw"}, true},
    {{"", "", "", "iw_IL"}, true},
    {{"", "", "", "ar_EG.UTF-8"}, true},
    {{"", "", "", "fa_IR"}, true},
    {{"", "", "", "nl_NL.UTF-8"}, false},  // Dutch (Netherlands)
    {{"", "", "", "ce_RU"}, false},        // Chechen
    {{"", "", "", "se_NO"}, false},        // Northern Sami
    {{"", "", "", "st_ZA"}, false},        // Southern Sotho
    {{"", "", "", "fr_SC"}, false},        // French (Seychelles)
    {{"", "", "", "en_US"}, false},
    {{"", "", "", "C"}, false},
    {{"", "", "", "POSIX"}, false},
    {{"", "", "", ""}, false},
    // The first of LC_ALL, LC_MESSAGES and LANG that is set decides.
    {{"", "en_US.UTF-8", "", "he_IL.UTF-8"}, false},
    {{"", "", "he_IL.UTF-8", "en_US.UTF-8"}, true},
    {{"", "he_IL.UTF-8", "en_US.UTF-8", ""}, true},
    // LANGUAGE comes first, unless the locale is plain C, where gettext ignores it.
    {{"he:en", "C.UTF-8", "", ""}, true},
    {{"en:he", "C.UTF-8", "", ""}, false},
    {{"he", "", "", "en_US.UTF-8"}, true},
    {{"en", "", "", "he_IL.UTF-8"}, false},
    {{":he", "C.UTF-8", "", ""}, true},
    {{"he", "C", "", ""}, false},
    {{"he", "", "", ""}, false},
};

TEST(LocaleTest, RightToLeftOnlyForRightToLeftLanguages) {
  for (const Case& c : kCases) {
    const auto& e = c.environment;
    const Locale locale = Locale::fromEnvironment(e);
    EXPECT_EQ(locale.isRightToLeft(), c.rightToLeft)
        << "LANGUAGE=" << e.language << " LC_ALL=" << e.lcAll << " LC_MESSAGES=" << e.lcMessages << " LANG=" << e.lang;
  }
}

TEST(LocaleTest, LanguageIsTheBareLowerCaseCode) {
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {{"he_IL.UTF-8", "he"}, {"iw_IL", "he"},        {"EN_us", "en"},      {"sr_RS@latin", "sr"},
               {"pt-BR", "pt"},       {"C.UTF-8", ""},        {"POSIX", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(Locale::fromEnvironment({"", "", "", c.locale}).language(), c.language) << c.locale;
}

}  // namespace
