// The window's title and the launcher's badge tell the web client's unread count
// while it is shown, and nothing of it while the application is locked.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "AppSession.h"
#include "DemoService.h"
#include "PreparedProcess.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

namespace {

using Velunar::Settings;

// The launcher-entry signals on the session bus, as a dock receives them.
class LauncherEntries {
 public:
  // The defaults stand for "nothing told": a count of -1 cannot be taken for a real count of 0.
  struct Update {
    std::string uri;
    long count = -1;
    bool visible = false;
  };

  // Without a session bus bus_ stays null, which listening() reports. The null sender and object
  // path let the signal through from whichever connection emits it.
  LauncherEntries() : bus_(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
    if (bus_)
      id_ = g_dbus_connection_signal_subscribe(bus_, nullptr, "com.canonical.Unity.LauncherEntry", "Update", nullptr,
                                               nullptr, G_DBUS_SIGNAL_FLAGS_NONE, received, this, nullptr);
  }
  ~LauncherEntries() {
    // Unsubscribing comes first because the subscription carries a plain pointer to this object
    // and needs the connection to be removed from.
    if (bus_) g_dbus_connection_signal_unsubscribe(bus_, id_);
    if (bus_) g_object_unref(bus_);
  }
  bool listening() const { return bus_ != nullptr; }
  // The count of the last update; -1 before the first.
  long count() const { return updates.empty() ? -1 : updates.back().count; }

  std::vector<Update> updates;

 private:
  // Called while the main loop runs, so updates grows only during a wait, not between two plain
  // statements of a test.
  static void received(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                       gpointer self) {
    Update update;
    const char* uri = nullptr;
    GVariant* properties = nullptr;
    // "&s" lends the string out of parameters, so it is copied below and not freed; "@a{sv}" gives
    // a reference of our own, which is released at the end.
    g_variant_get(parameters, "(&s@a{sv})", &uri, &properties);
    update.uri = uri;
    // A lookup leaves its variable alone when the key is missing or has another type, so these
    // values then remain. gint64 is the width that "x" writes.
    gint64 count = -1;
    gboolean visible = FALSE;
    g_variant_lookup(properties, "count", "x", &count);
    g_variant_lookup(properties, "count-visible", "b", &visible);
    update.count = count;
    update.visible = visible;
    g_variant_unref(properties);
    static_cast<LauncherEntries*>(self)->updates.push_back(update);
  }

  GDBusConnection* bus_;
  unsigned id_ = 0;
};

// dbus-run-session starts a bus just for the command after "--", so no other program's badge
// signals mix with the ones counted here.
ProcessSetup withSessionBus() {
  ProcessSetup setup;
  setup.launcher = {"dbus-run-session", "--"};
  return setup;
}

std::string windowTitle(const AppSession& session) {
  const char* title = gtk_window_get_title(session.window());
  return title ? title : "";
}

}  // namespace

TEST(WindowTitle, FollowsTheUnreadCountWhileUnlockedAndTellsNothingWhileLocked) {
  if (!inPreparedProcess(withSessionBus())) return;
  DemoService demo;
  GtkApplication* application = nullptr;
  AppSession session(demo.hostAndPort(), {.ownHome = false, .beforeLaunch = [&] {
                       // The badge goes out on the application's own connection, as in a real launch.
                       application = gtk_application_new("app.orvalis.VelunarTest", G_APPLICATION_NON_UNIQUE);
                       ASSERT_TRUE(g_application_register(G_APPLICATION(application), nullptr, nullptr));
                     }});
  LauncherEntries launcher;
  ASSERT_TRUE(launcher.listening());
  Velunar::MainPage* main = session.waitForWebClient();
  ASSERT_TRUE(main);
  EXPECT_TRUE(session.waitUntil([&] { return windowTitle(session) == "Tandemo"; })) << windowTitle(session);

  demo.post("/__demo/unread?count=3");
  ASSERT_TRUE(session.waitUntil([&] { return windowTitle(session) == "(3) Tandemo" && launcher.count() == 3; }))
      << windowTitle(session) << " badge " << launcher.count();
  EXPECT_EQ(launcher.updates.back().uri, "application://app.orvalis.VelunarTest.desktop");
  EXPECT_TRUE(launcher.updates.back().visible);

  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  AppSession::focus(main->TandemoWebView.widget());
  session.keyboard().press("ctrl+l");
  ASSERT_TRUE(session.waitForLoginPage());
  EXPECT_TRUE(session.waitUntil([&] { return windowTitle(session) == "Velunar" && launcher.count() == 0; }))
      << windowTitle(session) << " badge " << launcher.count();
  EXPECT_FALSE(launcher.updates.back().visible);

  // New messages while locked change nothing that shows.
  const std::size_t updatesWhileLocked = launcher.updates.size();
  demo.post("/__demo/unread?count=5");
  ASSERT_TRUE(session.waitUntil([&] { return main->TandemoWebView.title() == "(5) Tandemo"; }));
  EXPECT_EQ(windowTitle(session), "Velunar");
  EXPECT_EQ(launcher.updates.size(), updatesWhileLocked);

  session.typeUserName("Alice");
  session.typePassword("s3cret pass");
  ASSERT_EQ(session.waitForNewMainPage(), main);
  EXPECT_TRUE(session.waitUntil([&] { return windowTitle(session) == "(5) Tandemo" && launcher.count() == 5; }))
      << windowTitle(session) << " badge " << launcher.count();

  demo.post("/__demo/unread?count=0");
  EXPECT_TRUE(session.waitUntil([&] { return windowTitle(session) == "Tandemo" && launcher.count() == 0; }))
      << windowTitle(session) << " badge " << launcher.count();
  g_object_unref(application);
}
