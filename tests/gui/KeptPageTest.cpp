// What the user left in the web client stays through a lock and a theme change:
// the half-typed message, the scroll position and the document itself, with no
// new request for the page. Real keys and clicks throughout.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>

#include "AppSession.h"
#include "DemoService.h"
#include "Mouse.h"
#include "TestHome.h"
#include "platform/Theme.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

const char* const draft = "half a message";

class KeptPage : public testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<AppSession>(demo.hostAndPort(), LaunchOptions::inTestHome());
    main = session->waitForWebClient();
    ASSERT_TRUE(main);
    Settings::current().set(Settings::SAVED_USERNAME, "Alice");
    Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
    // Enough messages for the conversation to scroll.
    for (int i = 0; i < 40; ++i) demo.post("/__demo/message?sender=Grace&text=Message%20" + std::to_string(i));
    ASSERT_TRUE(AppSession::waitUntil([&] { return page("document.querySelectorAll('.bubble').length") == "44"; }));
    // A reload would lose what the document holds and no request shows.
    ASSERT_EQ(page("window.keptDocument = 'yes'"), "yes");
    requests = demo.pageRequests().size();

    // On a busy machine the page may not have taken the first click yet.
    ASSERT_TRUE(AppSession::waitUntil([&] {
      clickOn("#messageInput");
      return page("document.activeElement.id") == "messageInput";
    })) << "the clicks did not reach the composer";
    session->keyboard().type(draft);
    ASSERT_EQ(page("document.getElementById('messageInput').value"), draft);
    clickOn("#conversation", 5);
    clickOn("#conversation", 5);
    // Until the wheel's scrolling has come to rest.
    ASSERT_TRUE(AppSession::waitUntil([&] {
      scrolled = page("document.getElementById('conversation').scrollTop");
      return scrolled != "0" && scrolled == page("document.getElementById('conversation').scrollTop");
    })) << "the wheel did not scroll the conversation";
  }

  std::string page(const std::string& script) const { return AppSession::evaluate(main->TandemoWebView, script); }

  // A real click (or wheel step) in the middle of the page's element.
  void clickOn(const std::string& selector, int button = 1) const {
    const std::string place = page("(() => { const r = document.querySelector('" + selector +
                                   "').getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()");
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(place.c_str(), "[%lf,%lf]", &x, &y), 2) << place;
    const double zoom = main->TandemoWebView.zoomLevel();
    Mouse::clickAt(main->TandemoWebView.widget(), x * zoom, y * zoom, button);
  }

  void expectThePageAsLeft() const {
    EXPECT_EQ(session->mainPage(), main);
    EXPECT_EQ(page("document.getElementById('messageInput').value"), draft) << "the draft is gone";
    EXPECT_EQ(page("document.getElementById('conversation').scrollTop"), scrolled) << "the conversation scrolled";
    EXPECT_EQ(page("window.keptDocument"), "yes") << "the page was loaded again";
    EXPECT_EQ(demo.pageRequests().size(), requests) << "the page was requested again";
  }

  TestHome home;
  DemoService demo;
  std::unique_ptr<AppSession> session;
  Velunar::MainPage* main = nullptr;
  std::size_t requests = 0;
  std::string scrolled;
};

TEST_F(KeptPage, ALockAndATypedUnlockShowItAsItWas) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    session->keyboard().press("ctrl+l");
    ASSERT_TRUE(session->waitForLoginPage());
    session->typeUserName("alice");
    session->typePassword("s3cret pass");
    ASSERT_TRUE(AppSession::waitUntil([&] { return session->mainPage() != nullptr; })) << "did not unlock";
    EXPECT_FALSE(main->WebLoadingRing->get_visible());
    expectThePageAsLeft();
  }
}

TEST_F(KeptPage, AThemeChosenInThePaneRecoloursItInPlace) {
  session->keyboard().press("ctrl+comma");
  ASSERT_TRUE(AppSession::waitUntil([&] { return AppSession::settingsPaneShown(*main); }));
  const bool wasDark = platform::windowIsDark();
  // The other theme, then the one just chosen again: each applies, and the pane stays.
  Gtk::CheckButton* other = wasDark ? main->LightRadio : main->DarkRadio;
  for (Gtk::CheckButton* radio : {other, other}) {
    Mouse::click(GTK_WIDGET(radio->gobj()));
    ASSERT_TRUE(AppSession::waitUntil(
        [&] { return AppSession::webColorScheme(*main) == (wasDark ? "light" : "dark"); }))
        << "the page's colour scheme did not follow";
    EXPECT_EQ(platform::windowIsDark(), !wasDark);
    EXPECT_EQ(AppSession::stored(Settings::SAVED_THEME), wasDark ? "Light" : "Dark");
    EXPECT_TRUE(AppSession::settingsPaneShown(*main)) << "the pane closed";
    expectThePageAsLeft();
  }
  // The lock and the unlock keep the chosen theme.
  session->keyboard().press("ctrl+l");
  ASSERT_TRUE(session->waitForLoginPage());
  session->typeUserName("alice");
  session->typePassword("s3cret pass");
  ASSERT_TRUE(AppSession::waitUntil([&] { return session->mainPage() != nullptr; })) << "did not unlock";
  EXPECT_EQ(platform::windowIsDark(), !wasDark);
  EXPECT_EQ(AppSession::webColorScheme(*main), wasDark ? "light" : "dark");
  expectThePageAsLeft();
}

// The lock at start comes before any page: the unlock loads the client, once.
TEST(KeptPageAtStart, AStartupLockLoadsTheClientAtTheUnlock) {
  TestHome home;
  DemoService demo;
  Settings::current().set(Settings::LOCK_TYPE, "STARTUP");
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  ASSERT_TRUE(session.waitForLoginPage());
  EXPECT_TRUE(demo.pageRequests().empty());
  session.typeUserName("alice");
  session.typePassword("s3cret pass");
  EXPECT_TRUE(session.waitForWebClient()) << "the unlock did not load the client";
  EXPECT_EQ(demo.pageRequests().size(), 1u);
}

}  // namespace
