/*
 * Runs SessionLock::locksNow against settings written row by row. The MyRoaming calls are static,
 * so the store is first pointed at a file in a temporary folder; each row then rebuilds that file
 * from its optional values and compares the answer for the given page state.
 */
#include "lock/SessionLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "../TempFolder.h"
#include "platform/SettingsFile.h"
#include "settings/MyRoaming.h"
#include "settings/PasswordRecord.h"
#include "settings/RoamingFields.h"

namespace {

using Velunar::MyRoaming;
using Velunar::RoamingFields;
using Velunar::SessionLock;

const std::nullopt_t absent = std::nullopt;
const std::string kSwitch = "LockWithComputer";

TEST(SessionLockTest, LocksOnlyWithTheSwitchOnCredentialsToLockWithAndTheMainPageShown) {
  TempFolder folder;
  const std::string path = folder.path() + "/velunar/settings.ini";
  MyRoaming::useStore(platform::SettingsFile(path));
  // One record serves all rows, since the table varies only whether a password is stored, not
  // which one.
  const std::string record = Velunar::PasswordRecord::create("pw", 1);
  const struct {
    std::optional<std::string> user;
    std::optional<std::string> password;
    std::optional<std::string> lockWithComputer;
    bool mainPageShown;
    bool locks;
  } cases[] = {
      {"alice", record, absent, true, true},
      {"alice", record, "True", true, true},
      {"alice", record, "False", true, false},
      // Already locked: the login page is shown.
      {"alice", record, absent, false, false},
      // Nothing to unlock with, and nobody at the computer to ask.
      {absent, absent, absent, true, false},
      {"alice", absent, absent, true, false},
      {absent, record, absent, true, false},
      {"abc", record, absent, true, false},
  };
  for (const auto& c : cases) {
    // c is a reference into the array, so the pointer difference is the row's zero-based index; a
    // copy would break this.
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    // An absent value is expressed by writing nothing, so the previous row's file has to go first
    // or its user name and password would still be found.
    std::filesystem::remove(path);
    if (c.user) MyRoaming::setRoamingField(RoamingFields::SAVED_USERNAME, *c.user);
    if (c.password) MyRoaming::setRoamingField(RoamingFields::SAVED_PASSWORD, *c.password);
    if (c.lockWithComputer) MyRoaming::setRoamingField(kSwitch, *c.lockWithComputer);
    EXPECT_EQ(SessionLock::locksNow(c.mainPageShown), c.locks);
  }
}

}  // namespace
