// Locking after a time without input, in the application's own binary with real input:
// xdotool moves the pointer over the window and presses keys in it, as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "AppSession.h"
#include "Command.h"
#include "DemoService.h"
#include "FakeBusService.h"
#include "Mouse.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"
#include "support/MainLoop.h"

using namespace std::chrono_literals;
using Velunar::Settings;

namespace {

ProcessSetup withSettings(const std::string& settings) {
  ProcessSetup setup;
  setup.prepareHome = [settings](const std::string& home) {
    std::filesystem::create_directories(home + "/.config/velunar");
    std::ofstream(home + "/.config/velunar/settings.ini") << "[Tandemo]\n" << settings;
  };
  return setup;
}

// Read from the file, as the application wrote it.
std::string status() { return Settings().get(Settings::MANUAL_LOCK_LAST_STATUS, "<absent>"); }

std::string windowName(const std::string& window) { return commandOutput({"xdotool", "getwindowname", window}); }

// The application with stored credentials, its main page showing the demo's client.
struct UnlockedApp {
  UnlockedApp() {
    Settings::current().set(Settings::SAVED_USERNAME, "Alice");
    Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
    window = app.window();
  }
  bool ready() const {
    return !window.empty() &&
           platform::iterateUntil([&] { return windowName(window) == "Tandemo\n"; }, std::chrono::seconds(60));
  }
  bool movePointer(int x) const {
    return runCommand({"xdotool", "mousemove", "--window", window, std::to_string(x), "300"});
  }

  DemoService demo;
  AppProcess app{demo.hostAndPort()};
  std::string window;
};

}  // namespace

// One launch for both: input keeps it unlocked past the limit, and the limit without input locks it.
TEST(IdleLock, InputKeepsItUnlockedAndAMinuteWithoutLocksIt) {
  if (!inPreparedProcess(withSettings(Settings::LOCK_AFTER_IDLE_MINUTES + "=1\n"))) return;
  UnlockedApp unlocked;
  ASSERT_TRUE(unlocked.ready());
  // Four times 20 s: longer than the minute, the pointer and keys in turn.
  for (int round = 1; round <= 4; ++round) {
    platform::iterateFor(20s);
    ASSERT_TRUE(round % 2 ? unlocked.movePointer(100 + 50 * round) : unlocked.app.press("shift"));
    EXPECT_EQ(status(), "UNLOCKED") << "locked after round " << round;
    EXPECT_EQ(windowName(unlocked.window), "Tandemo\n");
  }
  EXPECT_TRUE(platform::iterateUntil([] { return status() == "LOCKED"; }, 150s)) << status();
  // The login page shows: the window is titled by the application, not by the web client.
  EXPECT_TRUE(platform::iterateUntil([&] { return windowName(unlocked.window) == "Velunar\n"; }, 10s));
  EXPECT_FALSE(unlocked.app.ended());
}

TEST(IdleLock, ZeroNeverLocks) {
  if (!inPreparedProcess(withSettings(Settings::LOCK_AFTER_IDLE_MINUTES + "=0\n"))) return;
  UnlockedApp unlocked;
  ASSERT_TRUE(unlocked.ready());
  platform::iterateFor(75s);
  EXPECT_EQ(status(), "UNLOCKED");
  EXPECT_EQ(windowName(unlocked.window), "Tandemo\n");
}

// GNOME's idle monitor tells of input elsewhere in the session: the window's own minute
// without input does not lock while the session is in use, and locks once it is idle too.
TEST(IdleLock, TheSessionInUseKeepsItUnlocked) {
  ProcessSetup setup = withSettings(Settings::LOCK_AFTER_IDLE_MINUTES + "=1\n");
  setup.launcher = {"dbus-run-session", "--"};
  if (!inPreparedProcess(setup)) return;
  FakeBusService mutter(FakeBusService::sessionBusAddress(), "org.gnome.Mutter.IdleMonitor");
  guint64 sessionIdle = 0;
  int asked = 0;
  ASSERT_TRUE(mutter.ready() && mutter.answer("/org/gnome/Mutter/IdleMonitor/Core", "org.gnome.Mutter.IdleMonitor",
                                               "GetIdletime", "", "t", [&](GVariant*) {
                                                 ++asked;
                                                 return g_variant_new("(t)", sessionIdle);
                                               }));
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* main = session.waitForLoadedMainPage();
  ASSERT_TRUE(main);
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));

  ASSERT_TRUE(platform::iterateUntil([&] { return asked > 0; }, 90s)) << "the session was never asked";
  platform::iterateFor(1s);
  EXPECT_EQ(session.mainPage(), main) << "locked while the session was in use";
  EXPECT_EQ(status(), "UNLOCKED");

  sessionIdle = 10 * 60 * 1000;
  EXPECT_TRUE(platform::iterateUntil([&] { return session.page<Velunar::LockPage>() != nullptr; }, 90s));
  EXPECT_EQ(status(), "LOCKED");
  EXPECT_EQ(asked, 2);
}

// Typing in a dialog over the window is input too: the current password typed slowly
// into its dialog keeps the application unlocked.
TEST(IdleLock, InputToADialogKeepsItUnlocked) {
  if (!inPreparedProcess(withSettings(Settings::LOCK_AFTER_IDLE_MINUTES + "=1\n"))) return;
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* main = session.waitForLoadedMainPage();
  ASSERT_TRUE(main);
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  main->showStoredSettings();
  AppSession::chooseFromMainMenu("Settings");
  ASSERT_TRUE(AppSession::waitUntil([&] { return AppSession::settingsPaneShown(*main); }));
  Mouse::click(GTK_WIDGET(main->PasswordButton->gobj()));
  GtkWindow* dialog = OpenDialogs::waitForShown();
  ASSERT_TRUE(dialog);
  for (const char* key : {"s", "3", "c", "r"}) {
    platform::iterateFor(20s);
    Keyboard(dialog).type(key);
    ASSERT_EQ(session.mainPage(), main) << "locked while the user typed";
  }
  EXPECT_EQ(OpenDialogs::shown(), std::vector<GtkWindow*>{dialog});
  EXPECT_EQ(status(), "UNLOCKED");
}
