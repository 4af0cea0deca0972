// While the login page is shown, nothing of the cached main page can be seen
// or reached: no pixel, no focus, no key, no shortcut, no title.
#include <gtest/gtest.h>
#include <adwaita.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "AppSession.h"
#include "platform/Window.h"
#include "DemoService.h"
#include "OpenDialogs.h"
#include "Screenshot.h"
#include "TestHome.h"
#include "support/MainLoop.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

// Colours of the demo client's page, header, own bubbles and avatar.
constexpr std::uint32_t demoColours[] = {0xf4f1ea, 0x2f6f5e, 0xd6f5c9, 0xc47f3a};

// Adds up the counts of the four colours, so 0 means that none of them was found in the picture.
std::size_t demoPixels(const Screenshot& shot) {
  std::size_t pixels = 0;
  for (std::uint32_t colour : demoColours) pixels += shot.count(colour);
  return pixels;
}

// Drawn frames reach the screen.
Screenshot screenshotAfterDrawing() {
  // Drawing happens in the main loop, so the wait has to run that loop; a plain sleep would leave
  // the old frame on the screen.
  platform::iterateFor(std::chrono::milliseconds(500));
  return Screenshot::take();
}

class LockedMainPage : public testing::Test {
 protected:
  void SetUp() override {
    // The renderer users get: the cairo one that tests elsewhere choose draws no web content at all.
    unsetenv("GSK_RENDERER");
    session = std::make_unique<AppSession>(demo.hostAndPort(), LaunchOptions::inTestHome());
    main = session->waitForWebClient();
    ASSERT_TRUE(main);
    Settings::current().set(Settings::SAVED_USERNAME, "Alice");
    Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  }

  std::string messageTyped() {
    return AppSession::evaluate(main->TandemoWebView, "document.getElementById('messageInput').value");
  }
  std::string settingsFile() {
    std::ifstream file(Settings().path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  TestHome home;
  DemoService demo;
  std::unique_ptr<AppSession> session;
  Velunar::MainPage* main = nullptr;
};

// The colours must first be found in quantity, more than 10000 pixels, while the page is visible.
// Without that proof the count of 0 after locking could just mean that the screenshot recognises
// nothing.
TEST_F(LockedMainPage, ShowsNoPixelOfIt) {
  // The engine can take its time with the first frame on a busy machine.
  const bool seen = platform::iterateUntil([] { return demoPixels(screenshotAfterDrawing()) > 10000; },
                                           std::chrono::seconds(90));
  ASSERT_TRUE(seen) << "the demo client's colours are not recognised";
  session->pressLockAction(main);
  ASSERT_TRUE(session->waitForLoginPage());
  EXPECT_EQ(demoPixels(screenshotAfterDrawing()), 0u);
  const char* title = gtk_window_get_title(session->window());
  EXPECT_EQ(std::string(title ? title : "").find("Tandemo"), std::string::npos) << title;
}

TEST_F(LockedMainPage, NoKeyOrShortcutReachesIt) {
  // What a key does when it does reach the web client.
  AppSession::focus(main->TandemoWebView.widget());
  AppSession::evaluate(main->TandemoWebView, "document.getElementById('messageInput').focus(); true");
  session->keyboard().type("hi");
  ASSERT_EQ(messageTyped(), "hi");
  AppSession::evaluate(main->TandemoWebView, "document.getElementById('messageInput').value = ''; true");

  session->pressLockAction(main);
  Velunar::LockPage* login = session->waitForLoginPage();
  ASSERT_TRUE(login);
  const std::size_t requests = demo.pageRequests().size();
  const std::string settings = settingsFile();
  // The header above the page keeps its menu on the login page.
  GtkWidget* header = gtk_widget_get_ancestor(platform::Window::get().header().menuButton->gobj(), ADW_TYPE_HEADER_BAR);
  auto focusIsOnTheLoginPage = [&] {
    GtkWidget* focus = gtk_window_get_focus(session->window());
    return !focus || gtk_widget_is_ancestor(focus, GTK_WIDGET(login->Root->gobj())) || gtk_widget_is_ancestor(focus, header);
  };

  AppSession::focus(GTK_WIDGET(login->UserNameField->gobj()));
  for (const char* key : {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"}) {
    session->keyboard().press(key);
    EXPECT_TRUE(focusIsOnTheLoginPage()) << "after " << key;
  }
  for (const char* key : {"Up", "Down", "Left", "Right", "Page_Down", "Home", "End", "Escape", "Return", "F5",
                          "ctrl+r", "F11", "ctrl+l", "ctrl+f", "ctrl+shift+s", "ctrl+comma", "ctrl+plus", "ctrl+minus",
                          "ctrl+0", "ctrl+q", "alt+Left", "ctrl+Tab", "F6", "F10", "Menu", "x"}) {
    AppSession::focus(GTK_WIDGET(login->UserNameField->gobj()));
    session->keyboard().press(key);
    EXPECT_TRUE(focusIsOnTheLoginPage()) << "after " << key;
    EXPECT_FALSE(gtk_widget_get_mapped(main->root().gobj())) << "after " << key;
    EXPECT_TRUE(OpenDialogs::shown().empty()) << "after " << key;
    EXPECT_EQ(session->page<Velunar::LockPage>(), login) << "after " << key;
  }
  platform::iterateFor(std::chrono::milliseconds(300));
  EXPECT_EQ(messageTyped(), "");
  EXPECT_EQ(AppSession::evaluate(main->TandemoWebView, "demoState().then(s => JSON.stringify(JSON.parse(s).outcomes))"),
            "{}");
  EXPECT_FALSE(adw_flap_get_reveal_flap(main->SettingsFlap));
  EXPECT_EQ(demo.pageRequests().size(), requests) << "the web client was reloaded";
  EXPECT_TRUE(settingsFile() == settings) << "a setting changed";
}

}  // namespace
