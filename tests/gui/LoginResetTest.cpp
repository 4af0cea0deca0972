// The forgot-password reset: from the login page and from the settings pane.
// After it nothing of the old session is left: no cookie, no stored data, not
// even what the web client wrote while it was being unloaded.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <sstream>

#include "AppSession.h"
#include "DemoService.h"
#include "Mouse.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "TestHome.h"
#include "UnremovableFolder.h"
#include "WindowProbe.h"
#include "support/MainLoop.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

class LoginReset : public testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<AppSession>(demo.hostAndPort(), LaunchOptions::inTestHome());
    main = session->waitForWebClient();
    ASSERT_TRUE(main);
    ASSERT_EQ(markersAtLoad(), R"({"cookie":"fooName=ngvZghal","local":null,"unload":null,"idb":null})");
    Settings::current().set(Settings::SAVED_USERNAME, "Alice");
    Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  }

  // What the web client found in the site's storage when it loaded.
  std::string markersAtLoad() {
    // `atLoad` is the state found when the client loaded, not the current one. What the client
    // writes later therefore shows up only after the next load, which is how leftovers are
    // detected.
    return AppSession::evaluate(main->TandemoWebView, "demoState().then(s => JSON.stringify(JSON.parse(s).atLoad))");
  }

  // Follows the link and answers the confirmation with `choice`.
  void askToReset(GtkWidget* link, const char* choice) {
    g_signal_emit_by_name(link, "clicked");
    GtkWindow* question = OpenDialogs::waitForShown();
    ASSERT_TRUE(question);
    EXPECT_NE(OpenDialogs::text(question).find("Reset the app lock?"), std::string::npos);
    ASSERT_TRUE(OpenDialogs::click(question, choice));
    ASSERT_TRUE(OpenDialogs::waitUntilClosed(question));
  }

  // The Cookie header of the service's last page request.
  std::string lastPageCookie() {
    const std::vector<std::string> pages = demo.pageRequests();
    const std::string last = pages.empty() ? "" : pages.back();
    // The searched text is 10 characters long, so `at + 10` is where the value starts and the next
    // quote ends it. For "Cookie":"a=1" the result is everything up to and including a=1, without
    // the closing quote. With no request or no such header the result is empty.
    const auto at = last.find(R"("Cookie":")");
    return at == std::string::npos ? "" : last.substr(at, last.find('"', at + 10) - at);
  }

  void expectEverythingCleared() {
    EXPECT_EQ(markersAtLoad(), R"({"cookie":"fooName=ngvZghal","local":null,"unload":null,"idb":null})");
    EXPECT_EQ(lastPageCookie().find("demoMarker"), std::string::npos) << lastPageCookie();
    EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "");
    EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), "");
    EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "UNLOCKED");
  }

  TestHome home;
  DemoService demo;
  std::unique_ptr<AppSession> session;
  Velunar::MainPage* main = nullptr;
};

TEST_F(LoginReset, FromTheLoginPageLeavesNothingOfTheSessionAndUnlocks) {
  session->pressLockAction(main);
  Velunar::LockPage* login = session->waitForLoginPage();
  ASSERT_TRUE(login);

  askToReset(GTK_WIDGET(login->ForgotPassword->gobj()), "Cancel");
  platform::iterateFor(std::chrono::milliseconds(300));
  EXPECT_EQ(session->page<Velunar::LockPage>(), login);
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "Alice");

  askToReset(GTK_WIDGET(login->ForgotPassword->gobj()), "Reset");
  ASSERT_EQ(session->waitForWebClient(), main);
  expectEverythingCleared();
}

TEST_F(LoginReset, QuestionPutsResetLastAsDestructiveAndKeysKeepEverything) {
  for (const char* key : {"Return", "Escape"}) {
    SCOPED_TRACE(key);
    g_signal_emit_by_name(main->ForgotPassword->gobj(), "clicked");
    GtkWindow* question = OpenDialogs::waitForShown();
    ASSERT_TRUE(question);
    EXPECT_EQ(buttonLabels(question), (std::vector<std::string>{"Cancel", "Reset"}));
    EXPECT_TRUE(gtk_widget_has_css_class(OpenDialogs::button(question, "Reset"), "destructive"));
    EXPECT_FALSE(gtk_widget_has_css_class(OpenDialogs::button(question, "Cancel"), "destructive"));
    Keyboard(question).press(key);
    ASSERT_TRUE(OpenDialogs::waitUntilClosed(question));
    platform::iterateFor(std::chrono::milliseconds(300));
    EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "Alice");
    EXPECT_EQ(session->page<Velunar::MainPage>(), main);
  }
}

TEST_F(LoginReset, FromTheSettingsPaneKeepsTheMainPageAndLoadsTheClientAnew) {
  const std::size_t requestsBefore = demo.pageRequests().size();
  askToReset(GTK_WIDGET(main->ForgotPassword->gobj()), "Reset");
  ASSERT_TRUE(platform::iterateUntil([&] { return demo.pageRequests().size() > requestsBefore; }, std::chrono::seconds(30)));
  ASSERT_EQ(session->waitForWebClient(), main);
  EXPECT_NE(main->TandemoWebView.uri(), "about:blank");
  expectEverythingCleared();
}

// The web engine's local storage folder of the service's site, once it exists.
std::string siteLocalStorageFolder(const std::string& webData) {
  std::string found;
  platform::iterateUntil(
      [&] {
        // The engine may change the tree during the walk. Opening and advancing report errors here
        // instead of throwing; an error ends this walk, and the next poll starts a new one.
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(webData + "/storage", error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
          if (it->is_directory() && it->path().filename() == "LocalStorage") found = it->path().string();
        return !found.empty();
      },
      std::chrono::seconds(30));
  return found;
}

// Site data that cannot be removed: the reset says that it could not clear it,
// and the credentials are cleared all the same.
TEST(LoginResetFailure, SaysTheWebDataCouldNotBeClearedAndStillClearsTheCredentials) {
  if (!inPreparedProcess()) return;
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* main = session.waitForWebClient();
  ASSERT_TRUE(main);
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  const std::string webData = preparedHome() + "/.local/share/velunar/web";
  const std::string localStorage = siteLocalStorageFolder(webData);
  ASSERT_FALSE(localStorage.empty()) << "the web client stored nothing under " << webData;
  UnremovableFolder pinned(localStorage);
  if (!pinned.held()) GTEST_SKIP() << "this file system or user cannot make a folder immutable";

  session.pressLockAction(main);
  Velunar::LockPage* login = session.waitForLoginPage();
  ASSERT_TRUE(login);
  Mouse::click(GTK_WIDGET(login->ForgotPassword->gobj()));
  GtkWindow* question = OpenDialogs::waitForShown();
  ASSERT_TRUE(question);
  Mouse::click(OpenDialogs::button(question, "Reset"));
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(question));

  GtkWindow* message = OpenDialogs::waitForShown();
  ASSERT_TRUE(message) << "the reset said nothing";
  const std::string said = OpenDialogs::text(message);
  EXPECT_NE(said.find("could not clear the data that the web client keeps"), std::string::npos) << said;
  EXPECT_NE(said.find(webData), std::string::npos) << said;
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "");
  EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), "");

  Keyboard(message).press("Escape");
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(message));
  EXPECT_EQ(session.waitForWebClient(), main) << "the reset did not go on to the main page";
}

}  // namespace
