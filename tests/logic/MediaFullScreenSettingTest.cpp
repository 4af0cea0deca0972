#include "chrome/MediaFullScreenSetting.h"

#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "platform/SettingsFile.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"

namespace {

using Velunar::MediaFullScreenSetting;
using Velunar::MyRoaming;
using Velunar::RoamingFields;

class MediaFullScreenSettingTest : public testing::Test {
 protected:
  void SetUp() override { MyRoaming::useStore(platform::SettingsFile(path)); }
  TempFolder folder;
  const std::string path = folder.path() + "/velunar/settings.ini";
};

TEST_F(MediaFullScreenSettingTest, OnlyFalseInAnyCaseKeepsMediaInTheView) {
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
    MyRoaming::useStore(platform::SettingsFile(folder.path() + "/fresh-" + std::to_string(&c - cases) + ".ini"));
    if (c.stored) MyRoaming::setRoamingField(RoamingFields::MEDIA_FULL_SCREEN_TYPE, c.stored);
    EXPECT_EQ(MediaFullScreenSetting::read(), c.takesWindow);
  }
}

TEST_F(MediaFullScreenSettingTest, StoresTheTextFormsOfTheBoolean) {
  for (bool value : {false, true}) {
    MediaFullScreenSetting::write(value);
    EXPECT_EQ(platform::SettingsFile(path).read("Tandemo", "MediaFullscreenType"), value ? "True" : "False");
    EXPECT_EQ(MediaFullScreenSetting::read(), value);
  }
}

TEST_F(MediaFullScreenSettingTest, AnUnreadableFileCountsAsTrue) {
  writeBytes(path, "\xff\xfe not an ini file [[[\n");
  EXPECT_TRUE(MediaFullScreenSetting::read());
}

}  // namespace
