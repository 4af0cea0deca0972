#include "settings/StoredSwitch.h"

#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "settings/Settings.h"

namespace {

using Velunar::Settings;
using Velunar::StoredSwitch;

class StoredSwitchTest : public testing::Test {
 protected:
  void SetUp() override { Settings::current() = Settings(path); }
  TempFolder folder;
  const std::string path = folder.path() + "/velunar/settings.ini";
};

TEST_F(StoredSwitchTest, OnlyFalseInAnyCaseKeepsMediaInTheView) {
  const struct {
    const char* stored;  // nullptr: absent
    bool takesWindow;
  } cases[] = {
      {nullptr, true}, {"True", true},   {"true", true},   {"TRUE", true},  {"False", false},
      {"false", false}, {"FALSE", false}, {"fAlSe", false}, {"", true},      {"0", true},
      {"no", true},     {" False", true}, {"False ", true}, {"Falsey", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "<absent>");
    Settings::current() = Settings(folder.path() + "/fresh-" + std::to_string(&c - cases) + ".ini");
    if (c.stored) Settings::current().set(Settings::MEDIA_FULL_SCREEN_TYPE, c.stored);
    EXPECT_EQ(StoredSwitch::mediaFullScreen().read(), c.takesWindow);
  }
}

// Each switch under its own key, with its own default for an absent or odd value.
TEST_F(StoredSwitchTest, EachSwitchKeepsItsKeyAndDefault) {
  const struct {
    const char* name;
    StoredSwitch setting;
    const char* key;
    bool byDefault;
  } cases[] = {
      {"media", StoredSwitch::mediaFullScreen(), "MediaFullscreenType", true},
      {"session lock", StoredSwitch::lockWithSession(), "LockWithSession", true},
      {"background", StoredSwitch::keepRunningInBackground(), "KeepRunningInBackground", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings::current() = Settings(folder.path() + "/" + c.key + ".ini");
    EXPECT_EQ(c.setting.read(), c.byDefault);
    Settings::current().set(c.key, "maybe");
    EXPECT_EQ(c.setting.read(), c.byDefault);
    for (bool value : {!c.byDefault, c.byDefault}) {
      c.setting.write(value);
      EXPECT_EQ(Settings(folder.path() + "/" + c.key + ".ini").find(c.key),
                value ? "True" : "False");
      EXPECT_EQ(c.setting.read(), value);
    }
  }
}

TEST_F(StoredSwitchTest, AnUnreadableFileGivesTheDefault) {
  writeBytes(path, "\xff\xfe not an ini file [[[\n");
  // Two switches with opposite defaults are asked, so one fixed answer for a bad file could not
  // satisfy both.
  EXPECT_TRUE(StoredSwitch::mediaFullScreen().read());
  EXPECT_FALSE(StoredSwitch::keepRunningInBackground().read());
}

}  // namespace
