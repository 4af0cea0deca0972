#include "lock/LockPolicy.h"

#include <gtest/gtest.h>

#include <optional>

#include "../TempFolder.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

namespace {

using Velunar::LockPolicy;
using Velunar::Settings;
using Action = LockPolicy::LockAction;

class LockPolicyTest : public testing::Test {
 protected:
  void SetUp() override { Settings::current() = Settings(path); }

  // nullopt leaves the key absent.
  void store(const std::string& key, const std::optional<std::string>& value) {
    if (value) Settings::current().set(key, *value);
  }
  std::optional<std::string> stored(const std::string& key) const { return Settings(path).find(key); }

  // Must stay above path: members are initialised in the order of declaration, and path is built
  // from this folder.
  TempFolder folder;
  const std::string path = folder.path() + "/velunar/settings.ini";
};

const std::nullopt_t absent = std::nullopt;

TEST_F(LockPolicyTest, NoLoginIsRequiredOnlyWithoutALockOrForAManualLockNotInForce) {
  const struct {
    std::optional<std::string> lockType;
    std::optional<std::string> status;
    bool islogged;
    bool noLogin;
  } cases[] = {
      // No lock type: nothing asks.
      {absent, absent, false, true},
      {absent, "LOCKED", true, true},
      {"", "LOCKED", true, true},
      // Manual: asks when locked, or once this process has let the user in.
      {"MANUALL", absent, false, true},
      {"MANUALL", "", false, true},
      {"MANUALL", "UNLOCKED", false, true},
      {"MANUALL", "UNLOCKED", true, false},
      {"MANUALL", "LOCKED", false, false},
      {"MANUALL", "LOCKED", true, false},
      {"MANUALL", "locked", false, true},
      {"MANUALL", "LOCKED ", false, true},
      {"MANUALL", "garbage", false, true},
      // Every other text asks, whatever the status.
      {"STARTUP", "UNLOCKED", false, false},
      {"STARTUP", absent, false, false},
      {"TIMER", "UNLOCKED", false, false},
      {"manuall", "UNLOCKED", false, false},
      {" MANUALL", "UNLOCKED", false, false},
      {"MANUAL", absent, false, false},
      {"0", absent, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.lockType.value_or("<absent>") << ", status "
                                    << c.status.value_or("<absent>") << ", islogged " << c.islogged);
    std::filesystem::remove(path);
    store(Settings::LOCK_TYPE, c.lockType);
    store(Settings::MANUAL_LOCK_LAST_STATUS, c.status);
    EXPECT_EQ(LockPolicy::isNoLoginRequired(c.islogged), c.noLogin);
    // A missing status is recorded as unlocked; any stored status stays as it was.
    const std::string expectedStatus = c.status.value_or("").empty() ? "UNLOCKED" : *c.status;
    EXPECT_EQ(stored(Settings::MANUAL_LOCK_LAST_STATUS), expectedStatus);
    EXPECT_EQ(stored(Settings::LOCK_TYPE), c.lockType);
  }
}

TEST_F(LockPolicyTest, LockActionAsksLocksOrDoesNothingByTheStoredCredentials) {
  const std::string record = Velunar::PasswordRecord::create("pw", 1);
  const struct {
    std::optional<std::string> user;
    std::optional<std::string> password;
    Action action;
  } cases[] = {
      {absent, absent, Action::AskForCredentials},
      {"alice", absent, Action::AskForCredentials},
      {absent, record, Action::AskForCredentials},
      {"", record, Action::AskForCredentials},
      {" \t ", record, Action::AskForCredentials},
      {"alice", "", Action::AskForCredentials},
      {"alice", "   ", Action::AskForCredentials},
      {"abc", record, Action::Nothing},
      {"  abc  ", record, Action::Nothing},
      {"\u05d0\u05d1\u05d2", record, Action::Nothing},  // three letters in six bytes
      {"abcd", record, Action::Lock},
      {"\u05d0\u05d1\u05d2\u05d3", record, Action::Lock},
      // Plain password text from an older version must be long enough too; a record always is.
      {"alice", "abc", Action::Nothing},
      {"alice", " abc ", Action::Nothing},
      {"alice", "abcd", Action::Lock},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "user \"" << c.user.value_or("<absent>") << "\", case "
                                    << (&c - cases));
    std::filesystem::remove(path);
    store(Settings::SAVED_USERNAME, c.user);
    store(Settings::SAVED_PASSWORD, c.password);
    EXPECT_EQ(LockPolicy::lockAction(), c.action);
  }
}

TEST_F(LockPolicyTest, CredentialsNeedFourCharactersEachAfterTrimmingUserFirst) {
  const std::string user = "The user name must be at least 4 characters long.";
  const std::string password = "The password must be at least 4 characters long.";
  const struct {
    const char* user;
    const char* password;
    std::optional<std::string> problem;
  } cases[] = {
      {"  abc  ", "long enough", user},
      {"abc", "", user},
      {"", "", user},
      {"\u00a0abc\u3000", "long enough", user},
      {"alice", "abc", password},
      {"alice", "  abc  ", password},
      {"alice", "\t\n", password},
      {"alice", "abcd", std::nullopt},
      {" alice ", " a b c ", std::nullopt},
      {"\u05d0\u05d1\u05d2\u05d3", "\u05d4\u05d5\u05d6\u05d7", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(LockPolicy::credentialsProblem(c.user, c.password), c.problem);
  }
}

TEST_F(LockPolicyTest, TheSessionLocksTheAppOnlyWithTheSwitchOnCredentialsToLockWithAndTheMainPageShown) {
  const std::string record = Velunar::PasswordRecord::create("pw", 1);
  const struct {
    std::optional<std::string> user;
    std::optional<std::string> password;
    std::optional<std::string> lockWithSession;
    bool mainPageShown;
    bool locks;
  } cases[] = {
      {"alice", record, absent, true, true},
      {"alice", record, "True", true, true},
      {"alice", record, "False", true, false},
      // Already locked: the login page is shown.
      {"alice", record, absent, false, false},
      // Nothing to unlock with, and nobody at the computer to ask for it.
      {absent, absent, absent, true, false},
      {"alice", absent, absent, true, false},
      {absent, record, absent, true, false},
      {"abc", record, absent, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    std::filesystem::remove(path);
    store(Settings::SAVED_USERNAME, c.user);
    store(Settings::SAVED_PASSWORD, c.password);
    store(Settings::LOCK_WITH_SESSION, c.lockWithSession);
    EXPECT_EQ(LockPolicy::locksWithTheSession(c.mainPageShown), c.locks);
    EXPECT_EQ(stored(Settings::MANUAL_LOCK_LAST_STATUS), absent) << "the decision locked";
  }
}

TEST_F(LockPolicyTest, OnlyAManualLockIsRecorded) {
  const struct {
    std::optional<std::string> lockType;
    std::optional<std::string> status;
  } cases[] = {{"MANUALL", "LOCKED"}, {"STARTUP", absent}, {"TIMER", absent}, {absent, absent}, {"manuall", absent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lockType.value_or("<absent>"));
    std::filesystem::remove(path);
    store(Settings::LOCK_TYPE, c.lockType);
    LockPolicy::markManualLock();
    EXPECT_EQ(stored(Settings::MANUAL_LOCK_LAST_STATUS), c.status);
  }
}

}  // namespace
