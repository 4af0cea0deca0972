// A theme change while the forgot-password reset is still taking the web client
// down: the theme applies to the page on its way to the blank page, and the reset
// goes on to load the client anew.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "AppSession.h"
#include "DemoService.h"
#include "Mouse.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

// Keeps the web client's page busy in its pagehide handler for this long: the
// unload waits for it (up to its 5 s deadline) while the window stays usable.
constexpr int BUSY_UNLOAD_MILLISECONDS = 3000;

TEST(ResetThenThemeChange, TheMainPageLoadsTheClientWithoutCredentialsAndTheProcessEndsCleanly) {
  if (!inPreparedProcess()) return;
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* before = session.waitForWebClient();
  ASSERT_TRUE(before);
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  ASSERT_EQ(AppSession::evaluate(before->TandemoWebView,
                                 "addEventListener('pagehide', () => { const end = Date.now() + " +
                                     std::to_string(BUSY_UNLOAD_MILLISECONDS) +
                                     "; while (Date.now() < end) {} }); true"),
            "true");
  const bool wasDark = before->DarkRadio->get_active();
  Gtk::CheckButton* other = wasDark ? before->LightRadio : before->DarkRadio;

  AppSession::chooseFromMainMenu("Settings");
  ASSERT_TRUE(AppSession::waitUntil([&] { return AppSession::settingsPaneShown(*before); })) << "the settings pane did not open";
  Mouse::click(GTK_WIDGET(before->ForgotPassword->gobj()));
  GtkWindow* question = OpenDialogs::waitForShown();
  ASSERT_TRUE(question);
  Mouse::click(OpenDialogs::button(question, "Reset"));
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(question));
  // The web client is still in its pagehide handler: the reset has not got past the unload.
  ASSERT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "Alice") << "the unload was over too soon";
  Mouse::click(GTK_WIDGET(other->gobj()));

  EXPECT_TRUE(AppSession::waitUntil([] { return AppSession::stored(Settings::SAVED_USERNAME).empty(); }))
      << "the reset did not go on";
  EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), "");
  EXPECT_EQ(AppSession::stored(Settings::SAVED_THEME), wasDark ? "Light" : "Dark");
  EXPECT_EQ(before->DarkRadio->get_active(), !wasDark);
  // The reset ends by loading the client anew in the page it kept: the first load and the reset's.
  EXPECT_TRUE(AppSession::waitUntil([&] { return demo.pageRequests().size() >= 2; }))
      << demo.pageRequests().size() << " page requests";
  EXPECT_EQ(session.waitForWebClient(), before);
  EXPECT_EQ(AppSession::webColorScheme(*before), wasDark ? "light" : "dark");
  EXPECT_EQ(demo.pageRequests().size(), 2u);
}

}  // namespace
