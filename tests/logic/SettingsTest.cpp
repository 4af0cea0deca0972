#include "settings/Settings.h"

#include "settings/PasswordRecord.h"
#include "../TempFolder.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Velunar::PasswordRecord;
using Velunar::Settings;

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override { Settings::current() = Settings(path); }

  // What the file holds in the "Tandemo" group, read without the code under test.
  std::optional<std::string> stored(const std::string& key) const {
    GKeyFile* file = g_key_file_new();
    gchar* value = g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_NONE, nullptr)
                       ? g_key_file_get_string(file, "Tandemo", key.c_str(), nullptr)
                       : nullptr;
    g_key_file_free(file);
    if (!value) return std::nullopt;
    std::string text(value);
    g_free(value);
    return text;
  }
  std::string storedPassword() const { return stored(Settings::SAVED_PASSWORD).value_or("<absent>"); }

  TempFolder folder;
  const std::string path = folder.path() + "/velunar/settings.ini";
};

TEST_F(SettingsTest, AbsentFieldGivesEachCallersDefaultAndStaysAbsent) {
  EXPECT_EQ(Settings::current().get(Settings::LOCK_TYPE, ""), "");
  EXPECT_EQ(Settings::current().get(Settings::LOCK_TYPE, "MANUALL"), "MANUALL");
  EXPECT_EQ(stored(Settings::LOCK_TYPE), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsTest, EmptyTextReadsAsEmptyWhateverTheDefault) {
  Settings::current().set(Settings::SAVED_THEME, "");
  EXPECT_EQ(Settings::current().get(Settings::SAVED_THEME, "Light"), "");
}

// The key texts are the stored format, misspellings included; a near miss is another key.
TEST_F(SettingsTest, KeysAreStoredUnderTheirExactTextsInTheTandemoGroup) {
  const std::pair<const std::string&, const char*> keys[] = {
      {Settings::SAVED_USERNAME, "LoginSavedUserName"},
      {Settings::SAVED_PASSWORD, "LoginSavedPassword"},
      {Settings::SAVED_PERMISSIONS, "WebAllowedPermissionsIDs"},
      {Settings::LOCK_TYPE, "LockType"},
      {Settings::SAVED_THEME, "SavedTheme"},
      {Settings::MANUAL_LOCK_LAST_STATUS, "ManualLockLastStaus"},
      {Settings::MEDIA_FULL_SCREEN_TYPE, "MediaFullscreenType"},
  };
  for (const auto& [field, text] : keys) {
    SCOPED_TRACE(text);
    Settings::current().set(field, std::string("value of ") + text);
    EXPECT_EQ(stored(text), std::optional<std::string>(std::string("value of ") + text));
  }
  for (const char* nearMiss : {"ManualLockLastStatus", "manualLockLastStaus", "MANUALLOCKLASTSTAUS", "lockType",
                               "Locktype", "LOCKTYPE", "LockType ", "SavedThemes"}) {
    SCOPED_TRACE(nearMiss);
    EXPECT_EQ(Settings::current().get(nearMiss, "absent"), "absent");
  }
}

TEST_F(SettingsTest, DamagedFileReadsDefaultsAndIsReportedOnce) {
  writeBytes(path, "[Tandemo\nLockType=STARTUP\n");
  EXPECT_EQ(Settings::current().get(Settings::LOCK_TYPE, "MANUALL"), "MANUALL");
  const auto problems = Settings::current().takeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, Settings::Problem::Kind::Damaged);
  EXPECT_EQ(readBytes(problems[0].path), "[Tandemo\nLockType=STARTUP\n");
  EXPECT_TRUE(Settings::current().takeProblems().empty());
  Settings::current().set(Settings::LOCK_TYPE, "STARTUP");
  EXPECT_EQ(Settings::current().get(Settings::LOCK_TYPE, "MANUALL"), "STARTUP");
}

TEST_F(SettingsTest, SavedPasswordIsARecordThatAcceptsOnlyThePassword) {
  Settings::current().setSavedPassword("Secret-42");
  const std::string record = storedPassword();
  EXPECT_TRUE(PasswordRecord::isRecord(record));
  EXPECT_EQ(record.rfind("pbkdf2-sha256$600000$", 0), 0u);
  EXPECT_EQ(record.find("Secret-42"), std::string::npos);

  EXPECT_TRUE(Settings::current().isSavedPassword("Secret-42"));
  EXPECT_FALSE(Settings::current().isSavedPassword("Secret-42 "));
  EXPECT_FALSE(Settings::current().isSavedPassword(record));
  EXPECT_TRUE(storedPassword() == record);
}

TEST_F(SettingsTest, TwoSavesStoreDifferentRecordsThatBothAccept) {
  Settings::current().setSavedPassword("Secret-42");
  const std::string first = storedPassword();
  Settings::current().setSavedPassword("Secret-42");
  const std::string second = storedPassword();
  EXPECT_TRUE(first != second);
  EXPECT_TRUE(PasswordRecord::matches(first, "Secret-42"));
  EXPECT_TRUE(Settings::current().isSavedPassword("Secret-42"));
}

TEST_F(SettingsTest, NothingOrEmptyStoredAcceptsNoCandidate) {
  const char* candidates[] = {"", " ", "x"};
  for (const char* candidate : candidates) EXPECT_FALSE(Settings::current().isSavedPassword(candidate));
  EXPECT_EQ(stored(Settings::SAVED_PASSWORD), std::nullopt);

  Settings::current().setSavedPassword("");
  EXPECT_EQ(stored(Settings::SAVED_PASSWORD), std::optional<std::string>(""));
  for (const char* candidate : candidates) EXPECT_FALSE(Settings::current().isSavedPassword(candidate));
  EXPECT_EQ(stored(Settings::SAVED_PASSWORD), std::optional<std::string>(""));
}

TEST_F(SettingsTest, PlainTextPasswordIsReplacedByARecordOnlyOnAnExactMatch) {
  Settings::current().set(Settings::SAVED_PASSWORD, "Hunter22");
  for (const char* nearMiss : {"hunter22", "HUNTER22", "Hunter22 ", " Hunter22"}) {
    EXPECT_FALSE(Settings::current().isSavedPassword(nearMiss));
    EXPECT_TRUE(storedPassword() == "Hunter22");
  }
  EXPECT_TRUE(Settings::current().isSavedPassword("Hunter22"));
  const std::string record = storedPassword();
  EXPECT_TRUE(PasswordRecord::isRecord(record));
  EXPECT_TRUE(Settings::current().isSavedPassword("Hunter22"));
  EXPECT_TRUE(storedPassword() == record);
}

// A damaged record is no plain text to migrate: its own text is refused and it stays as stored.
TEST_F(SettingsTest, DamagedRecordAcceptsNothingAndStaysAsItIs) {
  const std::string damaged = "pbkdf2-sha256$0$AAECAwQFBgcICQoLDA0ODw==$ppsXnjrdPB4KryJ6DrOqKqhkWrhv7PbKAMF1Eml8cZ4=";
  Settings::current().set(Settings::SAVED_PASSWORD, damaged);
  for (const std::string& candidate : {damaged, std::string("correct horse battery staple"), std::string()})
    EXPECT_FALSE(Settings::current().isSavedPassword(candidate));
  EXPECT_EQ(storedPassword(), damaged);
}

}  // namespace
