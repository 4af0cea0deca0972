// Ctrl+Q ends the application, as its own process, from either page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppProcess.h"
#include "DemoService.h"
#include "TestHome.h"
#include "support/MainLoop.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;

TEST(QuitShortcut, EndsTheApplicationFromTheMainPage) {
  TestHome home;
  DemoService demo;
  AppProcess app(demo.hostAndPort());
  ASSERT_TRUE(app.started());
  // A page request shows that the main page is up; the key pressed earlier could reach the
  // application before that page handles it.
  ASSERT_TRUE(platform::iterateUntil([&] { return !demo.pageRequests().empty(); }, std::chrono::seconds(60)));
  ASSERT_TRUE(app.press("ctrl+q"));
  EXPECT_TRUE(platform::iterateUntil([&] { return app.ended(); }, std::chrono::seconds(30)));
  EXPECT_TRUE(app.endedWell());
}

TEST(QuitShortcut, EndsTheApplicationFromTheLoginPage) {
  TestHome home;
  Settings settings(home.settingsFile());
  settings.set(Settings::LOCK_TYPE, "STARTUP");
  settings.set(Settings::SAVED_USERNAME, "Alice");
  settings.set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  DemoService demo;
  AppProcess app(demo.hostAndPort());
  ASSERT_TRUE(app.started());
  ASSERT_TRUE(app.press("ctrl+q"));
  EXPECT_TRUE(platform::iterateUntil([&] { return app.ended(); }, std::chrono::seconds(30)));
  EXPECT_TRUE(app.endedWell());
  EXPECT_TRUE(demo.pageRequests().empty()) << "the login page let the user through";
}
