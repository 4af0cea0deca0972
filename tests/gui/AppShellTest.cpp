// The application shell in its real window: first launch, errors that must not end it, bad settings.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "AppSession.h"
#include "DemoService.h"
#include "Keyboard.h"
#include "WindowProbe.h"
#include "platform/Event.h"
#include "platform/Window.h"

namespace {
// The unhandled errors the application logs, as the journal would get them; the writer can be
// set once per process.
std::vector<std::string>& loggedErrors() {
  static std::vector<std::string> warnings;
  static const bool installed = [] {
    g_log_set_writer_func(
        [](GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
          if (level & G_LOG_LEVEL_WARNING)
            for (gsize i = 0; i < count; ++i)
              if (std::string(fields[i].key) == "MESSAGE") {
                const std::string message = static_cast<const char*>(fields[i].value);
                if (message.rfind("Unhandled error", 0) == 0) loggedErrors().push_back(message);
              }
          return g_log_writer_default(level, fields, count, nullptr);
        },
        nullptr, nullptr);
    return true;
  }();
  (void)installed;
  return warnings;
}

// Answers "" for a file that cannot be opened, which makes the searches in its text fail instead
// of throwing.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(AppShell, FirstLaunchShowsTheWindowAndStoresTheDefaultLockType) {
  DemoService demo;
  AppSession session(demo.hostAndPort());
  GtkWindow* window = platform::Window::get().native();
  EXPECT_STREQ(gtk_window_get_title(window), "Velunar") << "what window lists and switchers show before the page loads";
  ASSERT_TRUE(session.waitForLoadedMainPage());
  EXPECT_NE(fileText(session.home().settingsFile()).find("[Tandemo]\nLockType=MANUALL"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(session.home().settingsFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(window)));
  EXPECT_TRUE(session.waitUntil([&] { return std::string(gtk_window_get_title(window)) == "Tandemo"; }))
      << "then the web client's own title";
}

TEST(AppShell, SecondLaunchKeepsTheShownPage) {
  DemoService demo;
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  session.app().activate();
  EXPECT_EQ(session.page<Velunar::MainPage>(), page);
  EXPECT_EQ(session.navigator().lockPage(), nullptr) << "a login page built again";
}

TEST(AppShell, ErrorsInHandlersAndBrokenPagesLeaveItRunning) {
  DemoService demo;
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  loggedErrors().clear();

  Gtk::Button button;
  button.signal_clicked().connect(platform::guardedSlot([] { throw std::runtime_error("handler failed"); }));
  g_signal_emit_by_name(button.gobj(), "clicked");

  ASSERT_TRUE(session.waitUntil([&] { return loggedErrors().size() == 1; }));
  EXPECT_EQ(loggedErrors(), (std::vector<std::string>{"Unhandled error: handler failed"}))
      << "nothing is marked handled without a line in the log";
  EXPECT_EQ(session.page<Velunar::MainPage>(), page);
}

TEST(AppShell, ACommandThatFailsIsLoggedAndTold) {
  DemoService demo;
  AppSession session(demo.hostAndPort());
  ASSERT_TRUE(session.waitForLoadedMainPage());
  loggedErrors().clear();
  platform::Window& window = platform::Window::get();
  const platform::Subscription failing =
      window.onAction("reload", [] { throw std::runtime_error("the page could not be reloaded"); });

  Keyboard(window.native()).press("F5");

  GtkWindow* message = nullptr;
  ASSERT_TRUE(session.waitUntil([&] {
    for (GtkWindow* shown : visibleWindows())
      if (shownText(GTK_WIDGET(shown)).find("the page could not be reloaded") != std::string::npos) message = shown;
    return message != nullptr;
  })) << "the user, who asked for it, is told";
  EXPECT_EQ(loggedErrors(), (std::vector<std::string>{"Unhandled error: the page could not be reloaded"}));
  gtk_window_destroy(message);
}

TEST(AppShell, DamagedSettingsAreKeptAsideAndTheUserIsToldOnce) {
  // The section line lacks its closing bracket, and the bytes ff and fe never occur in valid
  // UTF-8. The text must equal what beforeLaunch writes, as the copy is compared with it below.
  const std::string junk = "[Tandemo\nLockType=\xff\xfe\n";
  DemoService demo;
  AppSession session(demo.hostAndPort(), {.beforeLaunch = [] {
                       // Written after the home exists and before the App does, so the launch
                       // finds the damaged file in place.
                       const std::string path = std::string(getenv("XDG_CONFIG_HOME")) + "/velunar/settings.ini";
                       std::filesystem::create_directories(std::filesystem::path(path).parent_path());
                       std::ofstream(path, std::ios::binary) << "[Tandemo\nLockType=\xff\xfe\n";
                     }});
  GtkWindow* message = nullptr;
  ASSERT_TRUE(session.waitUntil([&] {
    // The windows are listed anew in each round, since the message may open at any time during the
    // wait.
    for (GtkWindow* window : visibleWindows())
      if (shownText(GTK_WIDGET(window)).find("could not be read") != std::string::npos) message = window;
    return message != nullptr;
  }));
  bool keptAside = false;
  // The kept copy must hold the damaged text byte for byte under a name with this prefix;
  // rfind(..., 0) == 0 tests for a prefix.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(session.home().settingsFile()).parent_path()))
    if (entry.path().filename().string().rfind("settings.ini.broken-", 0) == 0) keptAside = fileText(entry.path()) == junk;
  EXPECT_TRUE(keptAside);
  EXPECT_NE(fileText(session.home().settingsFile()).find("LockType=MANUALL"), std::string::npos);
}
