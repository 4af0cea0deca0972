// The names a screen reader speaks for the main page's controls, read through
// the accessibility tree (AT-SPI) by a separate reader, in English and in Hebrew.
#include <glib/gi18n-lib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <initializer_list>
#include <set>

#include "AccessibleTree.h"
#include "MainLoop.h"
#include "MainPageHarness.h"
#include "PreparedProcess.h"
#include "lock/LockPage.h"
#include "platform/Window.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"
#include "ui/MainPage.h"

namespace {

// Roles of what a user can act on.
const std::set<std::string> controlRoles = {"push button",   "toggle button", "check box", "radio button",
                                            "combo box",     "link",          "entry",     "text",
                                            "password text", "spin button",   "slider"};

struct Language {
  const char* name;
  const char* value;  // LANGUAGE
};

class AccessibleNamesTest : public testing::TestWithParam<Language> {};

// The names of the controls shown now; a failure for any that has none, or a type's name.
std::multiset<std::string> spokenControlNames() {
  std::multiset<std::string> names;
  for (const AccessibleObject& object : readAccessibleTree()) {
    const std::string& role = object.role;
    const std::string& name = object.name;
    if (!controlRoles.count(role)) continue;
    names.insert(name);
    EXPECT_FALSE(name.empty()) << "a " << role << " without a name";
    EXPECT_NE(name.rfind("Gtk", 0), 0u) << "a " << role << " named after its type: " << name;
  }
  return names;
}

// Each English text, in the test's language, is the name of one control.
void expectNamed(const std::multiset<std::string>& names, std::initializer_list<const char*> keys) {
  const bool english = std::string(testing::TestWithParam<Language>::GetParam().value).empty();
  for (const char* key : keys) {
    const std::string name = _(key);
    EXPECT_EQ(names.count(name), 1u) << key << " as " << name;
    if (!english) {
      EXPECT_NE(name, key) << "no translation";
    }
  }
}

ProcessSetup withAccessibilityBus() {
  ProcessSetup setup;
  setup.environment = {{"LANGUAGE", testing::TestWithParam<Language>::GetParam().value}};
  setup.launcher = {"dbus-run-session", "--"};
  return setup;
}

TEST_P(AccessibleNamesTest, EveryControlOfTheMainPageHasASpokenName) {
  if (!inPreparedProcess(withAccessibilityBus())) return;
  AccessibilityBus bus;
  ASSERT_TRUE(bus.ready());
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  expectNamed(spokenControlNames(),
              {"Settings", "Hide or show the quick actions", "Lock", "Reload", "Screenshot", "Full screen"});
}

TEST_P(AccessibleNamesTest, EveryControlOfTheSettingsPaneHasASpokenName) {
  if (!inPreparedProcess(withAccessibilityBus())) return;
  AccessibilityBus bus;
  ASSERT_TRUE(bus.ready());
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  app.page().toggleSettings();
  ASSERT_TRUE(runMainLoopUntil([&] { return AppSession::settingsPaneShown(app.page()); }));
  expectNamed(spokenControlNames(),
              {"Close settings", "Privacy statement", "Ask for my password", "Lock when the computer locks",
               "Forgot your password? Reset the lock", "Videos in full screen take the whole window",
               "Keep running in the background", "Dark", "Light", "Write to us"});
}

TEST_P(AccessibleNamesTest, EveryControlOfTheFindBarHasASpokenName) {
  if (!inPreparedProcess(withAccessibilityBus())) return;
  AccessibilityBus bus;
  ASSERT_TRUE(bus.ready());
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  g_action_group_activate_action(G_ACTION_GROUP(platform::Window::get().native()), "find", nullptr);
  ASSERT_TRUE(runMainLoopUntil([&] { return app.page().FindEntry->get_mapped(); }));
  expectNamed(spokenControlNames(), {"Find in page", "Previous match", "Next match", "Close the find bar"});
}

TEST_P(AccessibleNamesTest, TheLoginFieldsAreNamedBesideTheirPlaceholders) {
  if (!inPreparedProcess(withAccessibilityBus())) return;
  AccessibilityBus bus;
  ASSERT_TRUE(bus.ready());
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::Settings::current().set(Velunar::Settings::SAVED_USERNAME, "Alice");
  Velunar::Settings::current().set(Velunar::Settings::SAVED_PASSWORD,
                                   Velunar::PasswordRecord::create("s3cret pass", 1000));
  g_action_group_activate_action(G_ACTION_GROUP(platform::Window::get().native()), "lock", nullptr);
  ASSERT_TRUE(runMainLoopUntil([] { return platform::Window::get().pages().get_visible_child_name() == "login"; }));
  expectNamed(spokenControlNames(), {"User name", "Password"});
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleNamesTest,
                         testing::Values(Language{"English", ""}, Language{"Hebrew", "he"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
