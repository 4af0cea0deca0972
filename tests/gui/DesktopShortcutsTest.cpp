// Keyboard shortcuts of the main page, pressed as real keys.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <vector>

#include "AppSession.h"
#include "DemoService.h"
#include "Keyboard.h"
#include "OpenDialogs.h"
#include "WindowManager.h"
#include "lock/LockPage.h"
#include "chrome/PngSaveDialog.h"
#include "platform/HelpWindows.h"
#include "support/MainLoop.h"
#include "platform/Window.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

namespace {

// A key press and a way to read what it affects. With the state as text, counters, switches, zoom
// levels and page names can all be compared the same way before and after the press.
struct ShortcutCase {
  const char* keys;
  // What the shortcut changes, as text.
  std::function<std::string()> state;
};

}  // namespace

TEST(DesktopShortcuts, ActOnTheMainPageAndDoNothingWhileTheLoginPageIsShown) {
  DemoService demo;
  WindowManager windowManager;
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  const Keyboard keyboard(platform::Window::get().native());
  Velunar::Settings::current().set(Velunar::Settings::SAVED_USERNAME, "Alice");
  Velunar::Settings::current().set(Velunar::Settings::SAVED_PASSWORD,
                                      Velunar::PasswordRecord::create("s3cret pass", 1000));
  int screenshotsOffered = 0;
  Velunar::answerPngSaveForTesting([&](GtkFileChooser*) {
    ++screenshotsOffered;
    return std::optional<std::string>();  // the user cancels
  });

  auto requests = [&] { return std::to_string(demo.pageRequests().size()); };
  auto fullScreen = [] { return std::to_string(platform::Window::get().isFullScreen()); };
  auto screenshots = [&] { return std::to_string(screenshotsOffered); };
  auto pane = [&] { return std::to_string(adw_flap_get_reveal_flap(page->SettingsFlap)); };
  auto zoom = [&] { return std::to_string(page->TandemoWebView.zoomLevel()); };
  auto shownPage = [] { return AppSession::shownPageName(); };
  // The shortcuts window takes the focus: it comes last.
  const ShortcutCase cases[] = {
      {"F5", requests},       {"ctrl+r", requests},     {"F11", fullScreen},   {"ctrl+shift+s", screenshots},
      {"ctrl+comma", pane},   {"ctrl+plus", zoom},      {"ctrl+equal", zoom},  {"ctrl+minus", zoom},
      {"ctrl+0", zoom},
      {"ctrl+question", [] { return std::to_string(platform::isShortcutsWindowOpen()); }},
  };
  const ShortcutCase lock{"ctrl+l", shownPage};

  // Locked the way the app locks: the main page is kept, the login page shown.
  session.showLoginStandIn();
  ASSERT_TRUE(session.waitUntil([&] { return AppSession::shownPageName() == "login" && !AppSession::isShown(*page); }));
  // The list of shortcuts is help that works on the login page too.
  std::vector<ShortcutCase> everyShortcut(std::begin(cases), std::end(cases) - 1);
  everyShortcut.push_back(lock);
  for (const auto& c : everyShortcut) {
    const std::string before = c.state();
    keyboard.press(c.keys);
    platform::iterateFor(std::chrono::milliseconds(300));
    EXPECT_EQ(c.state(), before) << c.keys << " acted on the login page";
  }

  session.navigator().showMainPage();
  ASSERT_EQ(session.waitForLoadedMainPage(), page);
  for (const auto& c : cases) {
    const std::string before = c.state();
    keyboard.press(c.keys);
    EXPECT_TRUE(session.waitUntil([&] { return c.state() != before; }, std::chrono::seconds(10)))
        << c.keys << " did nothing on the main page";
    // A reload ends before the next key.
    ASSERT_TRUE(session.waitForLoadedMainPage());
  }

  // Locking leaves the main page: it comes after the shortcuts window is closed.
  for (GtkWindow* window : OpenDialogs::shown()) gtk_window_close(window);
  ASSERT_TRUE(session.waitUntil([] { return OpenDialogs::shown().empty(); }));
  keyboard.press(lock.keys);
  EXPECT_TRUE(session.waitUntil([&] { return session.page<Velunar::LockPage>() != nullptr; }))
      << "ctrl+l did not lock";
  // The lock closed every window over the main one; the list of shortcuts still opens on the login page.
  keyboard.press("ctrl+question");
  EXPECT_TRUE(session.waitUntil([] { return platform::isShortcutsWindowOpen(); }));
  Velunar::answerPngSaveForTesting({});
}
