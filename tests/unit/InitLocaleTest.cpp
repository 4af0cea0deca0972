// The texts shown once initLocale() has bound the catalogs: _() on English texts.
#include <glib/gi18n-lib.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "../TempFolder.h"
#include "platform/Locale.h"

extern "C" int _nl_msg_cat_cntr;

namespace {

// Texts of the code and of the layouts, with their Hebrew.
const struct {
  const char* english;
  const char* hebrew;
} kTexts[] = {
    {"Choose a user name and password", "בחירת שם משתמש וסיסמה"},
    {"Save", "שמירה"},
    {"The user name must be at least 4 characters long.", "שם המשתמש חייב להכיל לפחות 4 תווים."},
    {"Manual lock", "נעילה ידנית"},
    {"New activity", "פעילות חדשה"},
    {"Ask for my password", "לבקש את הסיסמה שלי"},
};

// Sets LANGUAGE for one test; gettext reads it on every lookup.
class InitLocaleTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { platform::initLocale(); }
  void SetUp() override {
    const char* language = getenv("LANGUAGE");
    saved_ = language ? language : "";
  }
  void TearDown() override { useLanguage(saved_.c_str()); }
  static void useLanguage(const char* language) {
    setenv("LANGUAGE", language, 1);
    // glibc keeps the texts it found for the locale, not for LANGUAGE: this tells it they are stale.
    ++_nl_msg_cat_cntr;
  }

 private:
  std::string saved_;
};

TEST_F(InitLocaleTest, TextsFollowTheUsersLanguage) {
  // No catalog for the C locale nor for French: both show the English texts; English
  // first shows them too, though Hebrew comes next.
  const struct {
    const char* language;
    bool hebrew;
  } cases[] = {{"", false}, {"he", true}, {"fr", false}, {"fr:he", true}, {"en:he", false}};
  for (const auto& c : cases) {
    useLanguage(c.language);
    for (const auto& text : kTexts)
      EXPECT_STREQ(_(text.english), c.hebrew ? text.hebrew : text.english) << "LANGUAGE=" << c.language;
  }
}

TEST_F(InitLocaleTest, TextsNoCatalogHasShowAsTheyAre) {
  for (const char* language : {"", "he", "en:he"}) {
    useLanguage(language);
    EXPECT_STREQ(_("No such text"), "No such text") << "LANGUAGE=" << language;
  }
}

// The catalogs come from VELUNAR_LOCALEDIR when it is set. The check runs in a fresh
// process, which runs this test again up to EXPECT_EXIT with a folder of its own.
TEST(InitLocale, ReadsTheCatalogsOfVelunarLocaledir) {
  const TempFolder folder;
  const std::string dir = folder.path() + "/he/LC_MESSAGES";
  std::filesystem::create_directories(dir);
  const std::string po = folder.path() + "/he.po";
  writeBytes(po, "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"Save\"\nmsgstr \"שמור\"\n");
  ASSERT_EQ(std::system(("msgfmt -o " + dir + "/velunar.mo " + po).c_str()), 0);

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("VELUNAR_LOCALEDIR", folder.path().c_str(), 1);
        setenv("LANGUAGE", "he", 1);
        platform::initLocale();
        const std::string save = _("Save");
        const std::string cancel = _("Cancel");
        std::fprintf(stderr, "Save=%s Cancel=%s\n", save.c_str(), cancel.c_str());
        // std::exit skips the destructors: the folder of this run goes here.
        std::filesystem::remove_all(folder.path());
        std::exit(save == "שמור" && cancel == "Cancel" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
