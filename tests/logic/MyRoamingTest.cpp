#include "settings/MyRoaming.h"

#include "platform/SettingsFile.h"
#include "settings/MyRoamingFields.h"
#include "settings/PasswordRecord.h"
#include "settings/RoamingFields.h"
#include "../TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Velunar::MyRoaming;
using Velunar::PasswordRecord;
using Velunar::RoamingFields;

class MyRoamingTest : public testing::Test {
 protected:
  void SetUp() override { MyRoaming::useStore(platform::SettingsFile(path)); }

  std::optional<std::string> stored(const std::string& key) const { return platform::SettingsFile(path).read("Tandemo", key); }
  std::string storedPassword() const { return stored(RoamingFields::SAVED_PASSWORD).value_or("<absent>"); }

  TempFolder folder;
  const std::string path = folder.path() + "/velunar/settings.ini";
};

TEST_F(MyRoamingTest, AbsentFieldGivesEachCallersDefaultAndStaysAbsent) {
  EXPECT_EQ(MyRoaming::getRoamingField(RoamingFields::LOCK_TYPE, ""), "");
  EXPECT_EQ(MyRoaming::getRoamingField(RoamingFields::LOCK_TYPE, "MANUALL"), "MANUALL");
  EXPECT_EQ(stored(RoamingFields::LOCK_TYPE), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(MyRoamingTest, EmptyTextReadsAsEmptyWhateverTheDefault) {
  MyRoaming::setRoamingField(RoamingFields::SAVED_THEME, "");
  EXPECT_EQ(MyRoaming::getRoamingField(RoamingFields::SAVED_THEME, "Light"), "");
}

// The key texts are the stored format, misspellings included; a near miss is another key.
TEST_F(MyRoamingTest, KeysAreStoredUnderTheirExactTextsInTheTandemoGroup) {
  const std::pair<const std::string&, const char*> keys[] = {
      {RoamingFields::SAVED_USERNAME, "LoginSavedUserName"},
      {RoamingFields::SAVED_PASSWORD, "LoginSavedPassword"},
      {RoamingFields::SAVED_PERMISSIONS, "WebAllowedPermissionsIDs"},
      {RoamingFields::LOCK_TYPE, "LockType"},
      {RoamingFields::SAVED_THEME, "SavedTheme"},
      {RoamingFields::MANUAL_LOCK_LAST_STATUS, "ManualLockLastStaus"},
      {RoamingFields::MEDIA_FULL_SCREEN_TYPE, "MediaFullscreenType"},
      {Velunar::MyRoamingFields::MANUAL_LOCK_LAST_STATUS, "ManualLockLastStaus"},
      {Velunar::MyRoamingFields::MEDIA_FULL_SCREEN_TYPE, "MediaFullscreenType"},
  };
  for (const auto& [field, text] : keys) {
    SCOPED_TRACE(text);
    MyRoaming::setRoamingField(field, std::string("value of ") + text);
    EXPECT_EQ(stored(text), std::optional<std::string>(std::string("value of ") + text));
  }
  for (const char* nearMiss : {"ManualLockLastStatus", "manualLockLastStaus", "MANUALLOCKLASTSTAUS", "lockType",
                               "Locktype", "LOCKTYPE", "LockType ", "SavedThemes"}) {
    SCOPED_TRACE(nearMiss);
    EXPECT_EQ(MyRoaming::getRoamingField(nearMiss, "absent"), "absent");
  }
}

TEST_F(MyRoamingTest, DamagedFileReadsDefaultsAndIsReportedOnce) {
  writeBytes(path, "[Tandemo\nLockType=STARTUP\n");
  EXPECT_EQ(MyRoaming::getRoamingField(RoamingFields::LOCK_TYPE, "MANUALL"), "MANUALL");
  const auto problems = MyRoaming::takeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, platform::SettingsFile::Problem::Kind::Damaged);
  EXPECT_EQ(readBytes(problems[0].path), "[Tandemo\nLockType=STARTUP\n");
  EXPECT_TRUE(MyRoaming::takeProblems().empty());
  MyRoaming::setRoamingField(RoamingFields::LOCK_TYPE, "STARTUP");
  EXPECT_EQ(MyRoaming::getRoamingField(RoamingFields::LOCK_TYPE, "MANUALL"), "STARTUP");
}

TEST_F(MyRoamingTest, SavedPasswordIsARecordThatAcceptsOnlyThePassword) {
  MyRoaming::setSavedPassword("Secret-42");
  const std::string record = storedPassword();
  EXPECT_TRUE(PasswordRecord::isRecord(record));
  EXPECT_EQ(record.rfind("pbkdf2-sha256$600000$", 0), 0u);
  EXPECT_EQ(record.find("Secret-42"), std::string::npos);

  EXPECT_TRUE(MyRoaming::isSavedPassword("Secret-42"));
  EXPECT_FALSE(MyRoaming::isSavedPassword("Secret-42 "));
  EXPECT_FALSE(MyRoaming::isSavedPassword(record));
  EXPECT_TRUE(storedPassword() == record);
}

TEST_F(MyRoamingTest, TwoSavesStoreDifferentRecordsThatBothAccept) {
  MyRoaming::setSavedPassword("Secret-42");
  const std::string first = storedPassword();
  MyRoaming::setSavedPassword("Secret-42");
  const std::string second = storedPassword();
  EXPECT_TRUE(first != second);
  EXPECT_TRUE(PasswordRecord::matches(first, "Secret-42"));
  EXPECT_TRUE(MyRoaming::isSavedPassword("Secret-42"));
}

TEST_F(MyRoamingTest, NothingOrEmptyStoredAcceptsNoCandidate) {
  const char* candidates[] = {"", " ", "x"};
  for (const char* candidate : candidates) EXPECT_FALSE(MyRoaming::isSavedPassword(candidate));
  EXPECT_EQ(stored(RoamingFields::SAVED_PASSWORD), std::nullopt);

  MyRoaming::setSavedPassword("");
  EXPECT_EQ(stored(RoamingFields::SAVED_PASSWORD), std::optional<std::string>(""));
  for (const char* candidate : candidates) EXPECT_FALSE(MyRoaming::isSavedPassword(candidate));
  EXPECT_EQ(stored(RoamingFields::SAVED_PASSWORD), std::optional<std::string>(""));
}

TEST_F(MyRoamingTest, PlainTextPasswordIsReplacedByARecordOnlyOnAnExactMatch) {
  MyRoaming::setRoamingField(RoamingFields::SAVED_PASSWORD, "Hunter22");
  for (const char* nearMiss : {"hunter22", "HUNTER22", "Hunter22 ", " Hunter22"}) {
    EXPECT_FALSE(MyRoaming::isSavedPassword(nearMiss));
    EXPECT_TRUE(storedPassword() == "Hunter22");
  }
  EXPECT_TRUE(MyRoaming::isSavedPassword("Hunter22"));
  const std::string record = storedPassword();
  EXPECT_TRUE(PasswordRecord::isRecord(record));
  EXPECT_TRUE(MyRoaming::isSavedPassword("Hunter22"));
  EXPECT_TRUE(storedPassword() == record);
}

// A damaged record is no plain text to migrate: its own text is refused and it stays as stored.
TEST_F(MyRoamingTest, DamagedRecordAcceptsNothingAndStaysAsItIs) {
  const std::string damaged = "pbkdf2-sha256$0$AAECAwQFBgcICQoLDA0ODw==$ppsXnjrdPB4KryJ6DrOqKqhkWrhv7PbKAMF1Eml8cZ4=";
  MyRoaming::setRoamingField(RoamingFields::SAVED_PASSWORD, damaged);
  for (const std::string& candidate : {damaged, std::string("correct horse battery staple"), std::string()})
    EXPECT_FALSE(MyRoaming::isSavedPassword(candidate));
  EXPECT_EQ(storedPassword(), damaged);
}

}  // namespace
