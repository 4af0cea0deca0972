#include "platform/ResourceLoader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "../TempFolder.h"
#include "platform/MessageCatalog.h"

extern "C" int _nl_msg_cat_cntr;

namespace {

using platform::MessageCatalog;
using platform::ResourceLoader;

const char* const kKeys[] = {"RequestLoginDetailsTitle",
                             "Save",
                             "Cancel",
                             "UsernameTitle",
                             "PasswordTitle",
                             "UserRequirements",
                             "PasswordRequirements",
                             "LoginDetailsErrorTitle",
                             "ForgotPasswordTitle",
                             "ForgotPasswordContent",
                             "Reset",
                             "LockType1",
                             "LockType2",
                             "LockType3",
                             "PrivacyTitle",
                             "PrivacyContent",
                             "Close"};

MessageCatalog builtCatalog(const std::string& language) {
  return MessageCatalog::load(std::string(VELUNAR_BUILD_LOCALEDIR) + "/" + language + "/LC_MESSAGES/velunar.mo");
}

// Sets LANGUAGE for one test; gettext reads it on every lookup.
class ResourceLoaderTest : public testing::Test {
 protected:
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

TEST_F(ResourceLoaderTest, EveryKeyHasAnEnglishAndAHebrewText) {
  const MessageCatalog english = builtCatalog("en");
  const MessageCatalog hebrew = builtCatalog("he");
  for (const char* key : kKeys) {
    const auto en = english.lookup(key);
    const auto he = hebrew.lookup(key);
    ASSERT_TRUE(en && he) << key;
    EXPECT_FALSE(en->empty()) << key;
    EXPECT_NE(*he, *en) << key << " is not translated into Hebrew";
  }
}

TEST_F(ResourceLoaderTest, TextsFollowTheUsersLanguage) {
  const MessageCatalog english = builtCatalog("en");
  const MessageCatalog hebrew = builtCatalog("he");
  // No catalog for the C locale nor for French: both fall back to English.
  const struct {
    const char* language;
    const MessageCatalog& expected;
  } cases[] = {{"", english}, {"he", hebrew}, {"fr", english}, {"fr:he", hebrew}, {"en:he", english}};
  const ResourceLoader loader;
  for (const auto& c : cases) {
    useLanguage(c.language);
    for (const char* key : kKeys)
      EXPECT_EQ(loader.GetString(key), c.expected.lookup(key).value_or("")) << "LANGUAGE=" << c.language << " " << key;
  }
}

TEST_F(ResourceLoaderTest, UnknownAndEmptyKeysGiveThemselves) {
  const ResourceLoader loader;
  for (const char* language : {"", "he"}) {
    useLanguage(language);
    EXPECT_EQ(loader.GetString("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(loader.GetString(""), "");
  }
}

// A key the Hebrew catalog lacks is shown in English. The catalogs come from
// VELUNAR_LOCALEDIR, which is read once per process: the check runs in a fresh
// one, which runs this test again up to EXPECT_EXIT with a folder of its own.
TEST_F(ResourceLoaderTest, KeyMissingInTheUsersLanguageFallsBackToEnglish) {
  const TempFolder folder;
  const auto compileCatalog = [&](const std::string& language, const std::string& entries) {
    const std::string po = folder.path() + "/" + language + ".po";
    writeBytes(po, "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + entries);
    const std::string dir = folder.path() + "/" + language + "/LC_MESSAGES";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(std::system(("msgfmt -o " + dir + "/velunar.mo " + po).c_str()), 0);
  };
  compileCatalog("en", "msgid \"Save\"\nmsgstr \"Save it\"\n\nmsgid \"Close\"\nmsgstr \"Close it\"\n");
  compileCatalog("he", "msgid \"Save\"\nmsgstr \"שמור\"\n");

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("VELUNAR_LOCALEDIR", folder.path().c_str(), 1);
        setenv("LANGUAGE", "he", 1);
        const ResourceLoader loader;
        const std::string save = loader.GetString("Save");
        const std::string close = loader.GetString("Close");
        const std::string cancel = loader.GetString("Cancel");
        std::fprintf(stderr, "Save=%s Close=%s Cancel=%s\n", save.c_str(), close.c_str(), cancel.c_str());
        std::filesystem::remove_all(folder.path());
        std::exit(save == "שמור" && close == "Close it" && cancel == "Cancel" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
