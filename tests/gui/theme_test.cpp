// Choosing the theme in the settings pane, with the application running in this process.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <optional>
#include <string>

#include "RunningApp.h"
#include "platform/MainLoop.h"
#include "platform/SettingsFile.h"
#include "platform/Theme.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"

namespace {

using Velunar::MainPage;

// What the next start of the application reads.
std::optional<std::string> storedTheme() { return platform::SettingsFile().read("Tandemo", "SavedTheme"); }

void store(const std::string& theme) { Velunar::MyRoaming::setRoamingField(Velunar::RoamingFields::SAVED_THEME, theme); }

// Chooses a radio button as the keyboard does; the page handles it from the main loop.
void click(platform::RadioButton radio) { gtk_widget_activate(radio.widget()); }

}  // namespace

TEST(Theme, StartShowsTheStoredChoice) {
  const struct {
    std::optional<std::string> stored;  // nullopt: never chosen
    bool darkRadio;
    bool windowDark;
  } cases[] = {
      // The radio buttons default to dark while the application starts light.
      {std::nullopt, true, false},
      {"Light", false, false},
      {"Dark", true, true},
      // "Default" is no dark name for the radio buttons, but the start takes it as dark.
      {"Default", false, true},
      // Letter case counts for the start (light) but not for the radio buttons.
      {"DARK", true, false},
  };
  std::optional<RunningApp> app;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(nothing stored)"));
    MainPage* page = nullptr;
    if (c.stored) store(*c.stored);
    if (!app) {
      ASSERT_FALSE(c.stored) << "the first case starts with nothing stored";
      app.emplace();
      page = app->mainPage();
    } else {
      page = app->restart();
    }
    ASSERT_TRUE(page);
    EXPECT_EQ(page->DarkRadio.IsChecked(), c.darkRadio);
    EXPECT_EQ(page->LightRadio.IsChecked(), !c.darkRadio);
    EXPECT_EQ(platform::windowIsDark(), c.windowDark);
    EXPECT_TRUE(waitUntil([&] { return app->webColorScheme(*page) == (c.windowDark ? "dark" : "light"); }));
  }
}

TEST(Theme, EachClickStoresAppliesAndShowsANewMainPage) {
  RunningApp app;
  const struct {
    platform::RadioButton MainPage::*radio;
    const char* stored;
    bool dark;
  } clicks[] = {
      {&MainPage::DarkRadio, "Dark", true},
      {&MainPage::LightRadio, "Light", false},
      {&MainPage::LightRadio, "Light", false},  // the chosen option again: all of it again
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.stored);
    MainPage* before = app.mainPage();
    ASSERT_TRUE(before);
    const size_t backStack = app.frame().BackStack().size();
    click(before->*c.radio);
    MainPage* after = app.waitForMainPage(before);
    ASSERT_TRUE(after) << "no new main page";
    EXPECT_EQ(app.frame().BackStack().size(), backStack + 1);
    EXPECT_EQ(app.frame().BackStack().back().SourcePageType.FullName, "Velunar::MainPage");
    EXPECT_EQ(storedTheme(), c.stored);
    EXPECT_EQ(after->RequestedTheme(), c.dark ? platform::ElementTheme::Dark : platform::ElementTheme::Light);
    EXPECT_EQ(platform::windowIsDark(), c.dark);
    EXPECT_EQ(after->DarkRadio.IsChecked(), c.dark);
    EXPECT_EQ(after->LightRadio.IsChecked(), !c.dark);
    EXPECT_TRUE(waitUntil([&] { return app.webColorScheme(*after) == (c.dark ? "dark" : "light"); }));
  }

  // The next start keeps the last choice.
  MainPage* restarted = app.restart();
  ASSERT_TRUE(restarted);
  EXPECT_EQ(platform::applicationTheme(), platform::ElementTheme::Light);
  EXPECT_FALSE(platform::windowIsDark());
  EXPECT_TRUE(restarted->LightRadio.IsChecked());
}

TEST(Theme, OtherSendersAndTagsChangeNothing) {
  store("Dark");
  RunningApp app;
  MainPage* page = app.mainPage();
  ASSERT_TRUE(page);

  auto radio = [](const char* group, const char* tag) {
    GtkWidget* widget = gtk_check_button_new();
    g_object_ref_sink(widget);
    platform::RadioButton button(widget);
    button.setGroupName(group);
    button.setTag(tag);
    return button;
  };
  const platform::RadioButton strangers[] = {
      radio("ThemeRadio", "2"), radio("ThemeRadio", ""), radio("ThemeRadio", " 1"),
      radio("OtherRadio", "1"), radio("themeradio", "1"), radio("", "1"),
  };
  std::vector<platform::Element> senders(std::begin(strangers), std::end(strangers));
  senders.push_back(page->PrivacyButton);  // not a radio button, though tagged like one
  page->PrivacyButton.setTag("1");
  senders.push_back(platform::Element());

  for (const platform::Element& sender : senders) {
    page->DarkRadio_Click(sender);
    platform::iterateFor(std::chrono::milliseconds(50));
    EXPECT_EQ(app.mainPage(), page);
    EXPECT_EQ(storedTheme(), "Dark");
    EXPECT_TRUE(platform::windowIsDark());
  }
  EXPECT_EQ(app.frame().BackStack().size(), 1u) << "only the login page is behind";
  for (const auto& stranger : strangers) g_object_unref(stranger.widget());
}
