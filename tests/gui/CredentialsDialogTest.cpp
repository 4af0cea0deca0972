// The credentials dialog that the Lock action opens when none are stored:
// validation, saving and locking at once, cancelling.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "DemoService.h"
#include "LockSession.h"
#include "OpenDialogs.h"
#include "TestHome.h"
#include "settings/PasswordRecord.h"
#include "settings/RoamingFields.h"

using Velunar::RoamingFields;

namespace {

class CredentialsDialog : public testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<LockSession>(demo.hostAndPort());
    main = session->waitForMainPage();
    ASSERT_TRUE(main);
    session->pressLockAction(main);
    dialog = OpenDialogs::waitForShown();
    ASSERT_TRUE(dialog);
    user = OpenDialogs::find(dialog, GTK_TYPE_ENTRY);
    password = OpenDialogs::find(dialog, GTK_TYPE_PASSWORD_ENTRY);
    ASSERT_TRUE(user && password);
  }

  // Replaces the box's text with keys, as a user does.
  void retype(GtkWidget* box, const std::string& text) {
    LockSession::focus(box);
    Keyboard keyboard(dialog);
    keyboard.press("ctrl+a");
    keyboard.press("BackSpace");
    keyboard.type(text);
  }

  std::string typed(GtkWidget* box) { return gtk_editable_get_text(GTK_EDITABLE(box)); }

  TestHome home;
  DemoService demo;
  std::unique_ptr<LockSession> session;
  Velunar::MainPage* main = nullptr;
  GtkWindow* dialog = nullptr;
  GtkWidget* user = nullptr;
  GtkWidget* password = nullptr;
};

TEST_F(CredentialsDialog, RefusesShortInputKeepingItThenSavesTrimmedAndLocks) {
  const struct {
    const char* user;
    const char* password;
    const char* message;
  } refused[] = {
      {"  abc  ", "long enough", "The user name must be at least 4 characters long."},
      {"abc", "ab", "The user name must be at least 4 characters long."},
      {" alice ", "  abc ", "The password must be at least 4 characters long."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.user);
    retype(user, c.user);
    retype(password, c.password);
    ASSERT_TRUE(OpenDialogs::click(dialog, "Save"));
    GtkWindow* message = OpenDialogs::waitForShown(2);
    ASSERT_TRUE(message);
    EXPECT_NE(OpenDialogs::text(message).find(c.message), std::string::npos) << OpenDialogs::text(message);
    EXPECT_NE(OpenDialogs::text(message).find("Check your login details"), std::string::npos);
    gtk_window_close(message);
    ASSERT_TRUE(OpenDialogs::waitUntilClosed(message));
    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(dialog)));
    EXPECT_EQ(typed(user), c.user);
    EXPECT_EQ(LockSession::stored(RoamingFields::SAVED_USERNAME), "<absent>");
    EXPECT_EQ(LockSession::stored(RoamingFields::SAVED_PASSWORD), "<absent>");
    EXPECT_TRUE(session->page<Velunar::MainPage>());
  }

  retype(user, "  alice  ");
  retype(password, " long enough ");
  ASSERT_TRUE(OpenDialogs::click(dialog, "Save"));
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  EXPECT_EQ(LockSession::stored(RoamingFields::SAVED_USERNAME), "alice");
  const std::string record = LockSession::stored(RoamingFields::SAVED_PASSWORD);
  EXPECT_TRUE(Velunar::PasswordRecord::isRecord(record));
  EXPECT_TRUE(Velunar::PasswordRecord::matches(record, "long enough"));
  EXPECT_FALSE(Velunar::PasswordRecord::matches(record, " long enough "));
  EXPECT_TRUE(session->waitForLoginPage());
  EXPECT_EQ(LockSession::stored(RoamingFields::MANUAL_LOCK_LAST_STATUS), "LOCKED");
}

TEST_F(CredentialsDialog, CancelStoresNothingAndDoesNotLock) {
  retype(user, "alice");
  retype(password, "long enough");
  ASSERT_TRUE(OpenDialogs::click(dialog, "Cancel"));
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  EXPECT_EQ(LockSession::stored(RoamingFields::SAVED_USERNAME), "<absent>");
  EXPECT_EQ(LockSession::stored(RoamingFields::SAVED_PASSWORD), "<absent>");
  EXPECT_EQ(LockSession::stored(RoamingFields::MANUAL_LOCK_LAST_STATUS), "UNLOCKED");
  EXPECT_EQ(session->page<Velunar::MainPage>(), main);
}

}  // namespace
