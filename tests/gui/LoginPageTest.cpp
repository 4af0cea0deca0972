// The login page in the real window: passing through, typing the credentials
// with real key events, the stored password's migration, a damaged stored password and the
// direction.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>

#include "AppSession.h"
#include "DemoService.h"
#include "TestHome.h"
#include "lock/LockTypeCombo.h"
#include "support/MainLoop.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;
using Velunar::PasswordRecord;

namespace {
constexpr unsigned TEST_ITERATIONS = 1000;

void storeCredentials(const std::string& user, const std::string& password) {
  Settings::current().set(Settings::SAVED_USERNAME, user);
  Settings::current().set(Settings::SAVED_PASSWORD, PasswordRecord::create(password, TEST_ITERATIONS));
}

// Long enough for every check of a typed password to have answered.
void settle() { platform::iterateFor(std::chrono::milliseconds(700)); }

class LoginPage : public testing::Test {
 protected:
  TestHome home;
  DemoService demo;
};
}  // namespace

TEST_F(LoginPage, FirstLaunchPassesThroughAndRecordsUnlocked) {
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  ASSERT_TRUE(session.waitForWebClient());
  EXPECT_EQ(AppSession::stored(Settings::LOCK_TYPE), "MANUALL");
  EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "UNLOCKED");
}

TEST_F(LoginPage, StartupLockWithoutCredentialsPassesThrough) {
  Settings::current().set(Settings::LOCK_TYPE, "STARTUP");
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  EXPECT_TRUE(session.waitForWebClient());
}

// The user types at once, at a start that asks and after a lock, with no click
// or Tab first: the keys go to the user name field, Tab takes them on to the password.
TEST_F(LoginPage, TypingGoesToTheUserNameFieldAtOnce) {
  storeCredentials("Alice", "s3cret pass");
  Settings::current().set(Settings::LOCK_TYPE, "STARTUP");
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  ASSERT_TRUE(session.waitForLoginPage());
  for (const char* when : {"at start", "after a lock"}) {
    SCOPED_TRACE(when);
    session.keyboard().type("alice");
    session.keyboard().press("Tab");
    session.keyboard().type("s3cret pass");
    Velunar::MainPage* main = session.waitForWebClient();
    ASSERT_TRUE(main);
    session.pressLockAction(main);
    ASSERT_TRUE(session.waitForLoginPage());
  }
}

// Either order unlocks, with the user name in any letter case, and the main
// page shown again is the one that was locked.
TEST_F(LoginPage, TypingBothCredentialsUnlocksInEitherOrder) {
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* main = session.waitForWebClient();
  ASSERT_TRUE(main);
  storeCredentials("Alice", "s3cret pass");
  const struct {
    const char* user;
    bool passwordFirst;
  } cases[] = {{"alice", false}, {"ALICE", true}, {"aLiCe", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    session.pressLockAction(main);
    ASSERT_TRUE(session.waitForLoginPage());
    EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "LOCKED");
    if (c.passwordFirst) {
      session.typePassword("s3cret pass");
      settle();
      ASSERT_TRUE(session.page<Velunar::LockPage>()) << "unlocked by the password alone";
      session.typeUserName(c.user);
    } else {
      session.typeUserName(c.user);
      ASSERT_TRUE(session.page<Velunar::LockPage>()) << "unlocked by the user name alone";
      session.typePassword("s3cret pass");
    }
    EXPECT_EQ(session.waitForWebClient(), main);
    EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "UNLOCKED");
  }
  // The selector in the settings pane was loaded each time the page came back.
  EXPECT_EQ(main->LockTypeCombo->get_model()->children().size(), 3u);
  EXPECT_EQ(main->LockTypeCombo->get_active_row_number(), 0);
}

// Each change of a field decides its match anew: a trailing blank, or a
// matching name whose last letter is deleted, keeps the page locked, and
// correcting the name then unlocks.
TEST_F(LoginPage, EveryChangeOfAFieldDecidesAgain) {
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* main = session.waitForWebClient();
  ASSERT_TRUE(main);
  storeCredentials("Alice", "s3cret pass");
  const struct {
    const char* typed;
    const char* thenKey;  // pressed after typing, or ""
    const char* correction;
  } cases[] = {{"alice ", "", "BackSpace"}, {"alice", "BackSpace", "e"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    session.pressLockAction(main);
    Velunar::LockPage* login = session.waitForLoginPage();
    ASSERT_TRUE(login);
    session.typeUserName(c.typed);
    if (*c.thenKey) session.keyboard().press(c.thenKey);
    session.typePassword("s3cret pass");
    settle();
    ASSERT_EQ(session.page<Velunar::LockPage>(), login);
    session.focus(GTK_WIDGET(login->UserNameField->gobj()));
    session.keyboard().press("End");
    session.keyboard().press(c.correction);
    EXPECT_EQ(session.waitForWebClient(), main);
  }
}

// After a theme change the lock still shows a login page that asks, and leads
// back to the page that was locked.
TEST_F(LoginPage, LockAfterAThemeChangeStillAsks) {
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::MainPage* themed = session.waitForWebClient();
  ASSERT_TRUE(themed);
  storeCredentials("Alice", "s3cret pass");
  gtk_widget_activate(GTK_WIDGET(themed->DarkRadio->gobj()));
  ASSERT_TRUE(platform::iterateUntil([&] { return AppSession::webColorScheme(*themed) == "dark"; },
                                     std::chrono::seconds(30)));
  ASSERT_EQ(session.navigator().mainPage(), themed);

  session.pressLockAction(themed);
  Velunar::LockPage* login = session.waitForLoginPage();
  ASSERT_TRUE(login);
  settle();
  ASSERT_EQ(session.page<Velunar::LockPage>(), login) << "passed through";
  session.typeUserName("alice");
  session.typePassword("s3cret pass");
  EXPECT_EQ(session.waitForWebClient(), themed);
}

// Plain password text from an older version unlocks only when typed exactly,
// and is then replaced by a protected record of it.
TEST_F(LoginPage, PlainTextPasswordIsMatchedExactlyAndReplaced) {
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, "Plain-Pass");
  Settings::current().set(Settings::MANUAL_LOCK_LAST_STATUS, "LOCKED");
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::LockPage* login = session.waitForLoginPage();
  ASSERT_TRUE(login);
  EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(login->DamagedPasswordNotice->gobj()))) << "plain text taken for damage";
  session.typeUserName("alice");
  session.typePassword("plain-pass");
  settle();
  EXPECT_EQ(session.page<Velunar::LockPage>(), login);
  EXPECT_TRUE(AppSession::stored(Settings::SAVED_PASSWORD) == "Plain-Pass") << "a refused case changed it";

  session.keyboard().press("ctrl+a");
  session.keyboard().type("Plain-Pass");
  ASSERT_TRUE(session.waitForWebClient());
  const std::string stored = AppSession::stored(Settings::SAVED_PASSWORD);
  EXPECT_TRUE(PasswordRecord::isRecord(stored));
  EXPECT_TRUE(PasswordRecord::matches(stored, "Plain-Pass"));
}

// A stored value with the record's tag that does not parse (no iterations) is a damaged record:
// its own text, typed or pasted, never unlocks; the page says so and the reset stays offered.
TEST_F(LoginPage, DamagedRecordNeverUnlocksAndTheUserIsTold) {
  const std::string damaged = "pbkdf2-sha256$0$AAECAwQFBgcICQoLDA0ODw==$ppsXnjrdPB4KryJ6DrOqKqhkWrhv7PbKAMF1Eml8cZ4=";
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, damaged);
  Settings::current().set(Settings::MANUAL_LOCK_LAST_STATUS, "LOCKED");
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::LockPage* login = session.waitForLoginPage();
  ASSERT_TRUE(login);
  GtkWidget* notice = GTK_WIDGET(login->DamagedPasswordNotice->gobj());
  ASSERT_TRUE(notice);
  EXPECT_TRUE(gtk_widget_get_visible(notice));
  EXPECT_EQ(login->DamagedPasswordNotice->get_text().raw(),
            "The stored password is damaged. Reset the app lock with \u201cForgot your password?\u201d to set a new "
            "one.");
  EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(login->ForgotPassword->gobj())));
  EXPECT_TRUE(gtk_widget_is_sensitive(GTK_WIDGET(login->ForgotPassword->gobj())));

  session.typeUserName("alice");
  session.typePassword(damaged);
  settle();
  ASSERT_EQ(session.page<Velunar::LockPage>(), login) << "its own text, typed, unlocked";
  EXPECT_EQ(login->PasswordField->get_text().raw(), damaged);

  gdk_clipboard_set_text(gtk_widget_get_clipboard(GTK_WIDGET(login->PasswordField->gobj())), damaged.c_str());
  session.keyboard().press("ctrl+a");
  session.keyboard().press("BackSpace");
  session.keyboard().press("ctrl+v");
  settle();
  ASSERT_EQ(session.page<Velunar::LockPage>(), login) << "its own text, pasted, unlocked";
  EXPECT_EQ(login->PasswordField->get_text().raw(), damaged);
  EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), damaged);
}

TEST_F(LoginPage, ShowsRightToLeftInAHebrewSession) {
  setenv("LANGUAGE", "he", 1);
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, PasswordRecord::create("s3cret pass", TEST_ITERATIONS));
  Settings::current().set(Settings::MANUAL_LOCK_LAST_STATUS, "LOCKED");
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  Velunar::LockPage* login = session.waitForLoginPage();
  ASSERT_TRUE(login);
  for (GtkWidget* widget : {GTK_WIDGET(login->Root->gobj()), GTK_WIDGET(login->UserNameField->gobj()), GTK_WIDGET(login->PasswordField->gobj())})
    EXPECT_EQ(gtk_widget_get_direction(widget), GTK_TEXT_DIR_RTL);
  EXPECT_EQ(login->UserNameField->get_text().raw(), "") << "no code fills the fields";
}
