// Keyboard shortcuts of the main page, pressed as real keys.
#include <gtest/gtest.h>

#include <functional>

#include "AppSession.h"
#include "DemoService.h"
#include "KeyPress.h"
#include "LoginStandIn.h"
#include "platform/KeyboardShortcuts.h"
#include "platform/MainLoop.h"

namespace {

int pageRequests(const DemoService& demo) {
  const std::string log = demo.requests();
  int count = 0;
  for (std::size_t at = log.find("\"path\":\"/\""); at != std::string::npos; at = log.find("\"path\":\"/\"", at + 1))
    ++count;
  return count;
}

struct ShortcutCase {
  const char* keys;
  // What the shortcut changes, as text.
  std::function<std::string()> state;
};

}  // namespace

TEST(DesktopShortcuts, ActOnTheMainPageAndDoNothingWhileTheLoginPageIsShown) {
  DemoService demo;
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);

  auto requests = [&] { return std::to_string(pageRequests(demo)); };
  auto pane = [&] { return std::to_string(page->SplitViewContainer.IsPaneOpen()); };
  auto zoom = [&] { return std::to_string(page->TandemoWebView.ZoomLevel()); };
  // The shortcuts window takes the focus: it comes last.
  const ShortcutCase cases[] = {
      {"F5", requests},          {"ctrl+r", requests},    {"ctrl+comma", pane}, {"ctrl+plus", zoom},
      {"ctrl+equal", zoom},      {"ctrl+minus", zoom},    {"ctrl+0", zoom},
      {"ctrl+question", [] { return std::to_string(platform::KeyboardShortcuts::isShortcutsWindowOpen()); }},
  };

  // Locked the way the app locks: the main page is kept, the login page shown.
  page->setNavigationCacheMode(platform::NavigationCacheMode::Required);
  session.frame().Navigate(LoginStandIn::Type());
  ASSERT_TRUE(session.waitUntil([&] { return session.page<LoginStandIn>() && !page->isShown(); }));
  for (const auto& c : cases) {
    const std::string before = c.state();
    ASSERT_TRUE(pressKeys(c.keys)) << c.keys;
    platform::iterateFor(std::chrono::milliseconds(300));
    EXPECT_EQ(c.state(), before) << c.keys << " acted on the login page";
  }

  session.frame().GoBack();
  ASSERT_EQ(session.waitForLoadedMainPage(), page);
  for (const auto& c : cases) {
    const std::string before = c.state();
    ASSERT_TRUE(pressKeys(c.keys)) << c.keys;
    EXPECT_TRUE(session.waitUntil([&] { return c.state() != before; }, std::chrono::seconds(10)))
        << c.keys << " did nothing on the main page";
    // A reload ends before the next key.
    ASSERT_TRUE(session.waitForLoadedMainPage());
  }
}
