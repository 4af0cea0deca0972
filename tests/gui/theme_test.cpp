// Choosing the theme in the settings pane, with the application running in this process.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

#include "AppSession.h"
#include "DemoService.h"
#include "PreparedProcess.h"
#include "TestHome.h"
#include "platform/MainLoop.h"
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

// Chooses a radio button as the keyboard does; the page handles it from the main loop.
void choose(platform::RadioButton radio) { gtk_widget_activate(radio.widget()); }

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
  EXPECT_EQ(page->DarkRadio.IsChecked(), c.darkRadio);
  EXPECT_EQ(page->LightRadio.IsChecked(), !c.darkRadio);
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

TEST(Theme, EachClickStoresAppliesAndShowsANewMainPageThatTheNextStartKeeps) {
  if (currentPhase() == "next start") {
    DemoService demo;
    AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
    EXPECT_EQ(platform::applicationTheme(), platform::ElementTheme::Light);
    EXPECT_FALSE(platform::windowIsDark());
    EXPECT_TRUE(app.mainPage()->LightRadio.IsChecked());
    EXPECT_TRUE(webSees(*app.mainPage(), false));
    return;
  }
  TestHome home;
  {
    DemoService demo;
    AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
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
      before->Root().setTag("shown before");
      choose(before->*c.radio);
      MainPage* after = app.waitForNewMainPage(before);
      ASSERT_TRUE(after) << "no new main page";
      EXPECT_EQ(after->Root().tag(), "") << "a main page came back instead of a new one";
      EXPECT_EQ(app.navigator().mainPage(), after) << "the earlier main page is still kept";
      EXPECT_EQ(storedTheme(), c.stored);
      EXPECT_EQ(after->RequestedTheme(), c.dark ? platform::ElementTheme::Dark : platform::ElementTheme::Light);
      EXPECT_EQ(platform::windowIsDark(), c.dark);
      EXPECT_EQ(after->DarkRadio.IsChecked(), c.dark);
      EXPECT_EQ(after->LightRadio.IsChecked(), !c.dark);
      EXPECT_TRUE(webSees(*after, c.dark));
    }
  }
  EXPECT_TRUE(runPhase("next start"));
}

TEST(Theme, OtherSendersAndTagsChangeNothing) {
  TestHome home;
  store("Dark");
  DemoService demo;
  AppSession app(demo.hostAndPort(), LaunchOptions::toMainPage());
  MainPage* page = app.mainPage();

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
  page->PrivacyButton.setTag("1");
  senders.push_back(page->PrivacyButton);  // tagged like a theme option, but no radio button
  senders.push_back(platform::Element());

  for (const platform::Element& sender : senders) {
    page->DarkRadio_Click(sender);
    platform::iterateFor(std::chrono::milliseconds(50));
    EXPECT_EQ(app.mainPage(), page);
    EXPECT_EQ(storedTheme(), "Dark");
    EXPECT_TRUE(platform::windowIsDark());
  }
  EXPECT_EQ(app.navigator().mainPage(), page);
  for (const auto& stranger : strangers) g_object_unref(stranger.widget());
}
