// "Start when I log in": the pane's switch, worked with real keys, writes the desktop's
// autostart entry and removes it.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppSession.h"
#include "Command.h"
#include "DemoService.h"
#include "TestHome.h"
#include "settings/StartAtLogin.h"

namespace {

std::string contents(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

TEST(StartAtLogin, TheSwitchWritesAValidAutostartEntryAndRemovesIt) {
  TestHome home;
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* main = session.waitForLoadedMainPage();
  ASSERT_TRUE(main);
  const std::string entry = Velunar::StartAtLogin::entryPath();
  ASSERT_EQ(entry, std::string(getenv("XDG_CONFIG_HOME")) + "/autostart/app.orvalis.Velunar.desktop");
  ASSERT_EQ(entry.rfind(home.path(), 0), 0u) << entry << " is outside the test's home";
  AppSession::chooseFromMainMenu("Settings");
  ASSERT_TRUE(AppSession::waitUntil([&] { return AppSession::settingsPaneShown(*main); }));
  GtkWidget* toggle = GTK_WIDGET(main->StartAtLoginSwitch->gobj());
  EXPECT_FALSE(main->StartAtLoginSwitch->get_active());

  AppSession::focus(toggle);
  session.keyboard().press("space");
  ASSERT_TRUE(AppSession::waitUntil([] { return std::filesystem::exists(Velunar::StartAtLogin::entryPath()); }));
  const std::string text = contents(entry);
  EXPECT_NE(text.find("\nExec=velunar --background\n"), std::string::npos) << text;
  EXPECT_TRUE(runCommand({"desktop-file-validate", entry})) << text;

  session.keyboard().press("space");
  EXPECT_TRUE(AppSession::waitUntil([] { return !std::filesystem::exists(Velunar::StartAtLogin::entryPath()); }));
  EXPECT_FALSE(main->StartAtLoginSwitch->get_active());
}
