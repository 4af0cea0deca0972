// The credentials dialog that the Lock action opens when none are stored:
// validation, saving and locking at once, cancelling, the keys a user presses
// in it, and the window drawing on while the key is derived.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>

#include "AppSession.h"
#include "DemoService.h"
#include "Mouse.h"
#include "OpenDialogs.h"
#include "TestHome.h"
#include "WindowProbe.h"
#include "support/MainLoop.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

// Starts each test with the credentials dialog open over a loaded main page and both of its fields
// found. A failed assertion in SetUp() skips the test body, so tests use these pointers unchecked.
// The session is declared after the home and the service, and is therefore destroyed before them.
class CredentialsDialog : public testing::Test {
 protected:
  void SetUp() override {
    // inTestHome() makes no home of its own, so the session uses the fixture's.
    session = std::make_unique<AppSession>(demo.hostAndPort(), LaunchOptions::inTestHome());
    main = session->waitForWebClient();
    ASSERT_TRUE(main);
    session->pressLockAction(main);
    dialog = OpenDialogs::waitForShown();
    ASSERT_TRUE(dialog);
    // GtkPasswordEntry is a widget type of its own and not a kind of GtkEntry, so the type tells
    // the two fields apart.
    user = OpenDialogs::find(dialog, GTK_TYPE_ENTRY);
    password = OpenDialogs::find(dialog, GTK_TYPE_PASSWORD_ENTRY);
    ASSERT_TRUE(user && password);
  }

  // Replaces the box's text with keys, as a user does.
  void retype(GtkWidget* box, const std::string& text) {
    AppSession::focus(box);
    Keyboard keyboard(dialog);
    // Selecting everything first lets one BackSpace empty the box, whatever an earlier case left
    // in it.
    keyboard.press("ctrl+a");
    keyboard.press("BackSpace");
    keyboard.type(text);
  }

  // Both field types implement GtkEditable, so one reader serves for either.
  std::string typed(GtkWidget* box) { return gtk_editable_get_text(GTK_EDITABLE(box)); }

  TestHome home;
  DemoService demo;
  std::unique_ptr<AppSession> session;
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
    EXPECT_EQ(gtk_window_get_transient_for(message), dialog) << "the message belongs to the dialog";
    EXPECT_TRUE(gtk_window_get_modal(message));
    EXPECT_NE(OpenDialogs::text(message).find(c.message), std::string::npos) << OpenDialogs::text(message);
    EXPECT_NE(OpenDialogs::text(message).find("Check your login details"), std::string::npos);
    gtk_window_close(message);
    ASSERT_TRUE(OpenDialogs::waitUntilClosed(message));
    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(dialog)));
    EXPECT_EQ(typed(user), c.user);
    EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "<absent>");
    EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), "<absent>");
    EXPECT_TRUE(session->page<Velunar::MainPage>());
  }

  retype(user, "  alice  ");
  retype(password, " long enough ");
  ASSERT_TRUE(OpenDialogs::click(dialog, "Save"));
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "alice");
  const std::string record = AppSession::stored(Settings::SAVED_PASSWORD);
  EXPECT_TRUE(Velunar::PasswordRecord::isRecord(record));
  EXPECT_TRUE(Velunar::PasswordRecord::matches(record, "long enough"));
  EXPECT_FALSE(Velunar::PasswordRecord::matches(record, " long enough "));
  EXPECT_TRUE(session->waitForLoginPage());
  EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "LOCKED");
}

TEST_F(CredentialsDialog, CancelStoresNothingAndDoesNotLock) {
  retype(user, "alice");
  retype(password, "long enough");
  ASSERT_TRUE(OpenDialogs::click(dialog, "Cancel"));
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "<absent>");
  EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), "<absent>");
  EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "UNLOCKED");
  EXPECT_EQ(session->page<Velunar::MainPage>(), main);
}

TEST_F(CredentialsDialog, EnterInThePasswordFieldSavesAndLocks) {
  Keyboard keyboard(dialog);
  keyboard.type("alice");  // the dialog opens with the cursor in the first field
  keyboard.press("Tab");
  keyboard.type("long enough");
  keyboard.press("Return");
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "alice");
  EXPECT_TRUE(Velunar::PasswordRecord::matches(AppSession::stored(Settings::SAVED_PASSWORD), "long enough"));
  EXPECT_TRUE(session->waitForLoginPage());
}

TEST_F(CredentialsDialog, EscapeCancels) {
  Keyboard keyboard(dialog);
  keyboard.type("alice");
  keyboard.press("Tab");
  keyboard.type("long enough");
  keyboard.press("Escape");
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  platform::iterateFor(std::chrono::milliseconds(300));
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "<absent>");
  EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), "<absent>");
  EXPECT_EQ(session->page<Velunar::MainPage>(), main);
}

TEST_F(CredentialsDialog, AfterAMessageTypingGoesOnInTheSameField) {
  Keyboard keyboard(dialog);
  const struct {
    const char* name;
    std::function<void()> typeAndSubmit;
    const char* message;
    const char* more;
    GtkWidget* field;
    const char* expected;
  } cases[] = {
      {"Enter in the user name",
       [&] {
         keyboard.type("abc");
         keyboard.press("Return");
       },
       "The user name must be at least 4 characters long.", "d", user, "abcd"},
      {"a click on Save after the password",
       [&] {
         keyboard.press("Tab");
         keyboard.type("ab");
         Mouse::click(OpenDialogs::button(dialog, "Save"));
       },
       "The password must be at least 4 characters long.", "cd", password, "abcd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.typeAndSubmit();
    GtkWindow* message = OpenDialogs::waitForShown(2);
    ASSERT_TRUE(message);
    EXPECT_NE(OpenDialogs::text(message).find(c.message), std::string::npos) << OpenDialogs::text(message);
    Keyboard(message).press("Escape");
    ASSERT_TRUE(OpenDialogs::waitUntilClosed(message));
    keyboard.type(c.more);
    EXPECT_EQ(typed(c.field), c.expected);
  }
  keyboard.press("Return");
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "abcd");
  EXPECT_TRUE(Velunar::PasswordRecord::matches(AppSession::stored(Settings::SAVED_PASSWORD), "abcd"));
}

TEST_F(CredentialsDialog, SaveGoesLastAsTheSuggestedAnswer) {
  EXPECT_EQ(buttonLabels(dialog), (std::vector<std::string>{"Cancel", "Save"}));
  EXPECT_TRUE(gtk_widget_has_css_class(OpenDialogs::button(dialog, "Save"), "suggested"));
  EXPECT_FALSE(gtk_widget_has_css_class(OpenDialogs::button(dialog, "Cancel"), "suggested"));
}

// Frames of the main window's clock while the dialog's Save is disabled, that is
// while the key is being derived.
struct FramesWhileSaving {
  // Becomes null once the button is destroyed with its dialog; the tick callback checks for that.
  GtkWidget* save;
  int count = 0;
};

TEST_F(CredentialsDialog, KeepsDrawingWhileTheKeyIsDerivedAndTakesOneSubmit) {
  Keyboard keyboard(dialog);
  keyboard.type("alice");
  keyboard.press("Tab");
  keyboard.type("long enough");
  FramesWhileSaving frames{OpenDialogs::button(dialog, "Save")};
  const guint ticking = gtk_widget_add_tick_callback(
      GTK_WIDGET(session->window()),
      [](GtkWidget*, GdkFrameClock*, gpointer data) -> gboolean {
        auto* frames = static_cast<FramesWhileSaving*>(data);
        if (frames->save && !gtk_widget_get_sensitive(frames->save)) ++frames->count;
        return G_SOURCE_CONTINUE;
      },
      &frames, nullptr);
  g_object_add_weak_pointer(G_OBJECT(frames.save), reinterpret_cast<gpointer*>(&frames.save));

  const auto submitted = std::chrono::steady_clock::now();
  keyboard.press("Return");
  // Submitting again while the key is derived does nothing.
  keyboard.press("Return");
  Mouse::click(frames.save);
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  const auto saving = std::chrono::steady_clock::now() - submitted;
  const std::string record = AppSession::stored(Settings::SAVED_PASSWORD);
  EXPECT_GE(frames.count, 2) << "the window did not draw while the key was derived";
  gtk_widget_remove_tick_callback(GTK_WIDGET(session->window()), ticking);

  Velunar::LockPage* login = session->waitForLoginPage();
  ASSERT_TRUE(login);
  // A second derivation, had one started, would have ended by now.
  platform::iterateFor(std::chrono::duration_cast<std::chrono::milliseconds>(saving * 2));
  EXPECT_TRUE(Velunar::PasswordRecord::matches(record, "long enough"));
  EXPECT_EQ(AppSession::stored(Settings::SAVED_PASSWORD), record) << "a second submit stored again";
  EXPECT_EQ(session->page<Velunar::LockPage>(), login) << "a second submit locked again";
}

TEST(CredentialsDialogOnAPhone, IsNoWiderThanTheWindowAndSaves) {
  TestHome home;
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome(360, 720));
  Velunar::MainPage* main = session.waitForWebClient();
  ASSERT_TRUE(main);
  session.pressLockAction(main);
  GtkWindow* dialog = OpenDialogs::waitForShown();
  ASSERT_TRUE(dialog);
  EXPECT_LE(gtk_widget_get_width(GTK_WIDGET(dialog)), gtk_widget_get_width(GTK_WIDGET(session.window())));
  for (GtkWidget* button : {OpenDialogs::button(dialog, "Cancel"), OpenDialogs::button(dialog, "Save")}) {
    ASSERT_TRUE(button);
    EXPECT_GT(gtk_widget_get_width(button), 0);
  }
  Keyboard keyboard(dialog);
  keyboard.type("alice");
  keyboard.press("Tab");
  keyboard.type("long enough");
  Mouse::click(OpenDialogs::button(dialog, "Save"));
  ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "alice");
  EXPECT_TRUE(session.waitForLoginPage());
}

}  // namespace
