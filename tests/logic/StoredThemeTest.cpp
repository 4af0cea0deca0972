#include "settings/StoredTheme.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/Settings.h"
#include "../TempFolder.h"

namespace {

using platform::ElementTheme;
using Velunar::Settings;
using Velunar::StoredTheme;

class StoredThemeTest : public testing::Test {
 protected:
  void SetUp() override { Settings::current() = Settings(folder.path() + "/velunar/settings.ini"); }

  TempFolder folder;
};

// Every screen reads the same odd stored texts its own way; none may drift to another's reading.
TEST_F(StoredThemeTest, EachScreenKeepsItsOwnReading) {
  const struct {
    std::optional<std::string> stored;
    ElementTheme atStart;
    ElementTheme loginPage;
    ElementTheme newMainPage;
    bool radioButtonsShowDark;
  } cases[] = {
      {std::nullopt, ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, true},
      {"", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, false},
      {"Dark", ElementTheme::Dark, ElementTheme::Dark, ElementTheme::Dark, true},
      {"dark", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, true},
      {"DARK", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, true},
      {"Light", ElementTheme::Light, ElementTheme::Light, ElementTheme::Light, false},
      {"light", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, false},
      {"LIGHT", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, false},
      {"Default", ElementTheme::Dark, ElementTheme::Light, ElementTheme::Default, false},
      {"Darkness", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, true},
      {" Dark", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, true},
      {"Drak", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, false},
      {"garbage", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, false},
      {"darklight", ElementTheme::Light, ElementTheme::Light, ElementTheme::Default, true},
  };
  for (const auto& c : cases) {
    const std::string name = c.stored ? '"' + *c.stored + '"' : "nothing stored";
    if (c.stored) Settings::current().set(Settings::SAVED_THEME, *c.stored);
    ASSERT_EQ(Settings::current().get(Settings::SAVED_THEME, "<absent>"), c.stored.value_or("<absent>"));
    EXPECT_EQ(StoredTheme::atStart(), c.atStart) << name;
    EXPECT_EQ(StoredTheme::forLoginPage(), c.loginPage) << name;
    EXPECT_EQ(StoredTheme::forMainPage(), c.newMainPage) << name;
    EXPECT_EQ(StoredTheme::radioButtonsShowDark(), c.radioButtonsShowDark) << name;
  }
}

// A page built after a restart and the application's start theme must agree, or
// the window would change colour as soon as the main page appears.
TEST_F(StoredThemeTest, NewMainPageAgreesWithTheStartTheme) {
  for (const char* stored : {"Dark", "Light", "Default", "DARK", "light", "", "Darkness"}) {
    Settings::current().set(Settings::SAVED_THEME, stored);
    const ElementTheme page = StoredTheme::forMainPage();
    const ElementTheme shown = page == ElementTheme::Default ? StoredTheme::atStart() : page;
    EXPECT_EQ(shown, StoredTheme::atStart()) << '"' << stored << '"';
  }
}

}  // namespace
