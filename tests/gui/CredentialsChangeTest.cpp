// Setting and changing the lock's credentials from the settings pane, with real clicks and keys.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "AppSession.h"
#include "DemoService.h"
#include "Mouse.h"
#include "OpenDialogs.h"
#include "TestHome.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"
#include "support/MainLoop.h"

using Velunar::Settings;

namespace {

class CredentialsChange : public testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<AppSession>(demo.hostAndPort(), LaunchOptions::inTestHome());
    main = session->waitForWebClient();
    ASSERT_TRUE(main);
  }

  void storeCredentials() {
    Settings::current().set(Settings::SAVED_USERNAME, "Alice");
    Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
    main->showStoredSettings();
  }

  // Clicks the pane's password button, opening the pane first; answers the dialog it opens.
  GtkWindow* clickPasswordButton(const std::string& label, std::size_t dialogs = 1) {
    if (!AppSession::settingsPaneShown(*main)) AppSession::chooseFromMainMenu("Settings");
    EXPECT_TRUE(AppSession::waitUntil([&] { return AppSession::settingsPaneShown(*main); }));
    EXPECT_EQ(std::string(main->PasswordButton->get_label()), label);
    Mouse::click(GTK_WIDGET(main->PasswordButton->gobj()));
    return OpenDialogs::waitForShown(dialogs);
  }

  // Types the current password into its dialog and presses Enter.
  void enterCurrentPassword(const std::string& text) {
    GtkWindow* dialog = clickPasswordButton("Change the password");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(OpenDialogs::find(dialog, GTK_TYPE_PASSWORD_ENTRY));
    Keyboard keyboard(dialog);
    keyboard.type(text);
    keyboard.press("Return");
    ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  }

  // The credentials dialog: user name, Tab, password, Enter.
  void enterNewCredentials(GtkWindow* dialog, const std::string& user, const std::string& password) {
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(OpenDialogs::find(dialog, GTK_TYPE_ENTRY));
    Keyboard keyboard(dialog);
    keyboard.type(user);
    keyboard.press("Tab");
    keyboard.type(password);
    keyboard.press("Return");
    ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  }

  // Locks, and types the credentials at the login page: answers whether they unlock.
  bool unlocksWith(const std::string& user, const std::string& password) {
    if (session->mainPage()) session->pressLockAction(main);
    Velunar::LockPage* login = session->waitForLoginPage();
    if (!login) return false;
    login->UserNameField->set_text("");
    login->PasswordField->set_text("");
    session->typeUserName(user);
    session->typePassword(password);
    // Long enough for a derivation on a loaded machine; a wrong password waits it out.
    return AppSession::waitUntil([&] { return session->mainPage() != nullptr; }, std::chrono::seconds(10));
  }

  TestHome home;
  DemoService demo;
  std::unique_ptr<AppSession> session;
  Velunar::MainPage* main = nullptr;
};

TEST_F(CredentialsChange, WithNoneStoredSetsThemWithoutLocking) {
  enterNewCredentials(clickPasswordButton("Set a password"), "Alice", "first pass");
  ASSERT_TRUE(AppSession::waitUntil([] { return AppSession::stored(Settings::SAVED_USERNAME) == "Alice"; }));
  EXPECT_TRUE(Velunar::PasswordRecord::matches(AppSession::stored(Settings::SAVED_PASSWORD), "first pass"));
  platform::iterateFor(std::chrono::milliseconds(500));
  EXPECT_EQ(session->mainPage(), main) << "setting a password locked";
  EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "UNLOCKED");
  EXPECT_EQ(std::string(main->PasswordButton->get_label()), "Change the password");
}

TEST_F(CredentialsChange, AWrongCurrentPasswordChangesNothing) {
  storeCredentials();
  const std::string record = AppSession::stored(Settings::SAVED_PASSWORD);
  enterCurrentPassword("not my pass");
  GtkWindow* message = OpenDialogs::waitForShown();
  ASSERT_TRUE(message);
  EXPECT_NE(OpenDialogs::text(message).find("The current password is not correct"), std::string::npos);
  Keyboard(message).press("Escape");
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(message));
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "Alice");
  EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), record);
  EXPECT_TRUE(unlocksWith("Alice", "s3cret pass"));
}

TEST_F(CredentialsChange, TheNewPasswordUnlocksAndTheOldOneNoLonger) {
  storeCredentials();
  enterCurrentPassword("s3cret pass");
  enterNewCredentials(OpenDialogs::waitForShown(), "Bobby", "new pass 2");
  ASSERT_TRUE(AppSession::waitUntil([] { return AppSession::stored(Settings::SAVED_USERNAME) == "Bobby"; }));
  EXPECT_EQ(session->mainPage(), main) << "changing the password locked";
  EXPECT_FALSE(unlocksWith("Bobby", "s3cret pass"));
  EXPECT_FALSE(unlocksWith("Alice", "s3cret pass"));
  EXPECT_TRUE(unlocksWith("Bobby", "new pass 2"));
}

// Cancelled at either step, the stored credentials stay as they were.
TEST_F(CredentialsChange, CancellingTheNewCredentialsChangesNothing) {
  storeCredentials();
  const std::string record = AppSession::stored(Settings::SAVED_PASSWORD);
  enterCurrentPassword("s3cret pass");
  GtkWindow* dialog = OpenDialogs::waitForShown();
  ASSERT_TRUE(dialog);
  Keyboard(dialog).type("Bobby");
  ASSERT_TRUE(OpenDialogs::click(dialog, "Cancel"));
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "Alice");
  EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), record);
}

}  // namespace
