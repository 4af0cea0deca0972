// Choosing the theme in the settings pane, with the application running in this process.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <optional>
#include <string>

#include "AppSession.h"
#include "DemoService.h"
#include "PreparedProcess.h"
#include "TestHome.h"
#include "settings/Settings.h"
#include "platform/Theme.h"

namespace {

using Velunar::MainPage;

// What the next start of the application reads.
std::optional<std::string> storedTheme() { return Velunar::Settings().find("SavedTheme"); }

void store(const std::string& theme) { Velunar::Settings().set("SavedTheme", theme); }

bool webSees(MainPage& page, bool dark) {
  return AppSession::waitUntil([&] { return AppSession::webColorScheme(page) == (dark ? "dark" : "light"); });
}

// Chooses a radio button as the keyboard does.
void choose(Gtk::CheckButton* radio) { gtk_widget_activate(GTK_WIDGET(radio->gobj())); }

struct StoredChoice {
  std::optional<std::string> stored;  // nullopt: never chosen
  bool darkRadio;
  bool windowDark;
};

void PrintTo(const StoredChoice& choice, std::ostream* out) { *out << choice.stored.value_or("(nothing)"); }

class ThemeAtStart : public testing::TestWithParam<StoredChoice> {};

}  // namespace

TEST_P(ThemeAtStart, RadioButtonsAndWindowFollowTheStoredChoice) {
  const StoredChoice& c = GetParam();
  TestHome home;
  if (c.stored) store(*c.stored);
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
  MainPage* page = app.mainPage();
  EXPECT_EQ(page->DarkRadio->get_active(), c.darkRadio);
  EXPECT_EQ(page->LightRadio->get_active(), !c.darkRadio);
  EXPECT_EQ(platform::windowIsDark(), c.windowDark);
  EXPECT_TRUE(webSees(*page, c.windowDark));
}

INSTANTIATE_TEST_SUITE_P(
    Stored, ThemeAtStart,
    testing::Values(
        // The radio buttons default to dark while the application starts light.
        StoredChoice{std::nullopt, true, false}, StoredChoice{"Light", false, false},
        StoredChoice{"Dark", true, true},
        // "Default" is no dark name for the radio buttons, but the start takes it as dark.
        StoredChoice{"Default", false, true},
        // Letter case counts for the start (light) but not for the radio buttons.
        StoredChoice{"DARK", true, false}),
    [](const testing::TestParamInfo<StoredChoice>& info) { return info.param.stored.value_or("Nothing"); });

TEST(Theme, EachChoiceStoresAndAppliesInPlaceAndTheNextStartKeepsIt) {
  if (currentPhase() == "next start") {
    DemoService demo;
    AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
    EXPECT_EQ(platform::applicationTheme(), platform::ElementTheme::Light);
    EXPECT_FALSE(platform::windowIsDark());
    EXPECT_TRUE(app.mainPage()->LightRadio->get_active());
    EXPECT_TRUE(webSees(*app.mainPage(), false));
    return;
  }
  TestHome home;
  {
    DemoService demo;
    AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
    const struct {
      Gtk::CheckButton* MainPage::*radio;
      const char* stored;
      bool dark;
    } clicks[] = {
        {&MainPage::DarkRadio, "Dark", true},
        {&MainPage::LightRadio, "Light", false},
        {&MainPage::LightRadio, "Light", false},  // the chosen option again: all of it again
    };
    MainPage* page = app.mainPage();
    for (const auto& c : clicks) {
      SCOPED_TRACE(c.stored);
      // The other colours first, so that a choice that applies nothing shows.
      platform::applyWindowTheme(c.dark ? platform::ElementTheme::Light : platform::ElementTheme::Dark);
      ASSERT_TRUE(webSees(*page, !c.dark));
      choose(page->*c.radio);
      ASSERT_TRUE(AppSession::waitUntil([&] { return platform::windowIsDark() == c.dark; }));
      EXPECT_EQ(app.mainPage(), page) << "the theme change replaced the main page";
      EXPECT_EQ(storedTheme(), c.stored);
      EXPECT_EQ(page->DarkRadio->get_active(), c.dark);
      EXPECT_EQ(page->LightRadio->get_active(), !c.dark);
      EXPECT_TRUE(webSees(*page, c.dark));
    }
  }
  EXPECT_TRUE(runPhase("next start"));
}
