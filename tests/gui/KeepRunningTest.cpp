// "Keep running in the background": closing the window hides it, the web client
// stays loaded and its notifications keep arriving; clicking one or a second launch
// shows the window again, and the quit action ends the application. Each application runs as
// its own process on a session bus of the test's own.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AppProcess.h"
#include "Command.h"
#include "DemoService.h"
#include "FakeBusService.h"
#include "PreparedProcess.h"
#include "WindowManager.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"
#include "support/MainLoop.h"

using Velunar::Settings;

namespace {

bool waitUntil(const std::function<bool()>& condition) {
  return platform::iterateUntil(condition, std::chrono::seconds(60));
}

ProcessSetup withSessionBus() {
  ProcessSetup setup;
  setup.launcher = {"dbus-run-session", "--"};
  return setup;
}

// The desktop's notifications as the toolkit sends them on the session bus: to the
// notification server, or through the desktop portal where the toolkit finds
// itself in a sandbox.
class NotificationServer {
 public:
  NotificationServer()
      : server_(FakeBusService::sessionBusAddress(), "org.freedesktop.Notifications"),
        portal_(FakeBusService::sessionBusAddress(), "org.freedesktop.portal.Desktop") {
    answering_ = server_.ready() && portal_.ready() &&
                 server_.answer("/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify",
                                "susssasa{sv}i", "u",
                                [this](GVariant* arguments) {
                                  const char* summary = nullptr;
                                  const char* body = nullptr;
                                  g_variant_get_child(arguments, 3, "&s", &summary);
                                  g_variant_get_child(arguments, 4, "&s", &body);
                                  shown.emplace_back(summary, body);
                                  return g_variant_new("(u)", guint32(shown.size()));
                                }) &&
                 portal_.answer("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Notification",
                                "AddNotification", "sa{sv}", "", [this](GVariant* arguments) {
                                  GVariant* notification = g_variant_get_child_value(arguments, 1);
                                  const char* title = "";
                                  const char* body = "";
                                  g_variant_lookup(notification, "title", "&s", &title);
                                  g_variant_lookup(notification, "body", "&s", &body);
                                  shown.emplace_back(title, body);
                                  g_variant_unref(notification);
                                  return g_variant_new("()");
                                });
  }
  bool ready() const { return answering_; }

  std::vector<std::pair<std::string, std::string>> shown;

 private:
  FakeBusService server_;
  FakeBusService portal_;
  bool answering_ = false;
};

// The visible windows of the process; "" when it shows none.
std::string visibleWindows(int pid) {
  return commandOutput({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid), "--name", "."});
}

// What the desktop does with a notification's click or a launcher's "Quit": an action of the running application.
bool activateAction(const std::string& action) {
  return runCommand({"gdbus", "call", "--session", "--dest", "app.orvalis.Velunar", "--object-path",
                     "/app/orvalis/Velunar", "--method", "org.freedesktop.Application.ActivateAction", action, "[]",
                     "{}"});
}

std::string windowName(const std::string& window) { return commandOutput({"xdotool", "getwindowname", window}); }

}  // namespace

TEST(KeepRunning, ClosingHidesTheWindowNotificationsKeepArrivingAndASecondLaunchShowsIt) {
  if (!inPreparedProcess(withSessionBus())) return;
  WindowManager windowManager;
  DemoService demo;
  Settings::current().set(Settings::KEEP_RUNNING_IN_BACKGROUND, "True");
  AppProcess app(demo.hostAndPort());
  ASSERT_TRUE(app.started());
  const std::string window = app.window();
  ASSERT_FALSE(window.empty());
  // A page that has opened its stream of events shows the count it is sent first.
  demo.post("/__demo/unread?count=1");
  ASSERT_TRUE(waitUntil([&] { return windowName(window) == "(1) Tandemo\n"; })) << windowName(window);
  // Only now: in a sandbox the toolkit would also ask a portal that is there for its network.
  NotificationServer notifications;
  ASSERT_TRUE(notifications.ready());

  ASSERT_TRUE(WindowManager::activate(app.window()));
  ASSERT_TRUE(app.press("alt+F4"));
  ASSERT_TRUE(waitUntil([&] { return visibleWindows(app.pid()).empty() || app.ended(); }));
  EXPECT_FALSE(app.ended()) << "closing the window ended the application";

  demo.post("/__demo/message?sender=Grace&text=Still%20there%3F");
  EXPECT_TRUE(waitUntil([&] { return !notifications.shown.empty(); })) << "no notification from the hidden window";
  using Shown = std::pair<std::string, std::string>;
  if (!notifications.shown.empty()) {
    EXPECT_EQ(notifications.shown.back(), Shown("Grace", "Still there?"));
  }

  // Clicking the notification: the desktop runs the action it names on the application.
  EXPECT_TRUE(activateAction("activate-window"));
  EXPECT_TRUE(waitUntil([&] { return !visibleWindows(app.pid()).empty(); })) << "the notification showed no window";
  ASSERT_TRUE(WindowManager::activate(app.window()));
  ASSERT_TRUE(app.press("alt+F4"));
  ASSERT_TRUE(waitUntil([&] { return visibleWindows(app.pid()).empty(); }));

  AppProcess secondLaunch(demo.hostAndPort());
  ASSERT_TRUE(waitUntil([&] { return secondLaunch.ended(); }));
  EXPECT_TRUE(secondLaunch.endedWell());
  EXPECT_TRUE(waitUntil([&] { return !visibleWindows(app.pid()).empty(); })) << "the second launch showed no window";
  EXPECT_EQ(demo.pageRequests().size(), 1u) << "the web client was loaded again";

  // The desktop's quit action ends it, also with the window hidden.
  ASSERT_TRUE(WindowManager::activate(app.window()));
  ASSERT_TRUE(app.press("alt+F4"));
  ASSERT_TRUE(waitUntil([&] { return visibleWindows(app.pid()).empty(); }));
  EXPECT_TRUE(activateAction("quit"));
  EXPECT_TRUE(waitUntil([&] { return app.ended(); }));
  EXPECT_TRUE(app.endedWell());
}

TEST(KeepRunning, OffClosingTheWindowEndsTheApplication) {
  if (!inPreparedProcess(withSessionBus())) return;
  WindowManager windowManager;
  DemoService demo;
  AppProcess app(demo.hostAndPort());
  ASSERT_TRUE(app.started());
  ASSERT_TRUE(waitUntil([&] { return !demo.pageRequests().empty(); }));
  ASSERT_TRUE(WindowManager::activate(app.window()));
  ASSERT_TRUE(app.press("alt+F4"));
  EXPECT_TRUE(waitUntil([&] { return app.ended(); }));
  EXPECT_TRUE(app.endedWell());
}

namespace {

// A start in the background: the lock's settings, and what the web client and the window then show.
struct BackgroundStart {
  const char* name;
  const char* lockType;
  bool credentials;
  std::pair<std::string, std::string> notification;
  const char* windowTitle;
};

const BackgroundStart kBackgroundStarts[] = {
    {"NoLoginAsked", "MANUALL", false, {"Grace", "Still there?"}, "Tandemo\n"},
    // The lock asks at every start: the page loads behind the login page, and tells nothing private.
    {"LoginAskedAtStart", "STARTUP", true, {"Velunar", "New activity"}, "Velunar\n"},
};

class StartInBackground : public testing::TestWithParam<BackgroundStart> {};

}  // namespace

TEST_P(StartInBackground, ShowsNoWindowLoadsTheWebClientNotifiesAndASecondLaunchShowsIt) {
  if (!inPreparedProcess(withSessionBus())) return;
  WindowManager windowManager;
  DemoService demo;
  Settings::current().set(Settings::LOCK_TYPE, GetParam().lockType);
  if (GetParam().credentials) {
    Settings::current().set(Settings::SAVED_USERNAME, "Alice");
    Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  }
  AppProcess app(demo.hostAndPort(), {"--background"});
  ASSERT_TRUE(app.started());
  ASSERT_TRUE(waitUntil([&] { return !demo.pageRequests().empty() || app.ended(); }));
  ASSERT_FALSE(app.ended());
  // Only now, as above.
  NotificationServer notifications;
  ASSERT_TRUE(notifications.ready());
  // Sent again until the page has opened its stream of events.
  ASSERT_TRUE(waitUntil([&] {
    demo.post("/__demo/message?sender=Grace&text=Still%20there%3F");
    return platform::iterateUntil([&] { return !notifications.shown.empty(); }, std::chrono::seconds(2));
  })) << "no notification from the page loaded in the background";
  EXPECT_EQ(notifications.shown.back(), GetParam().notification);
  EXPECT_EQ(visibleWindows(app.pid()), "") << "a window shows";

  // Another start at login leaves it as it is.
  AppProcess anotherBackgroundStart(demo.hostAndPort(), {"--background"});
  ASSERT_TRUE(waitUntil([&] { return anotherBackgroundStart.ended(); }));
  EXPECT_TRUE(anotherBackgroundStart.endedWell());
  platform::iterateFor(std::chrono::seconds(1));
  EXPECT_EQ(visibleWindows(app.pid()), "") << "another start in the background showed the window";

  AppProcess secondLaunch(demo.hostAndPort());
  ASSERT_TRUE(waitUntil([&] { return secondLaunch.ended(); }));
  EXPECT_TRUE(secondLaunch.endedWell());
  const std::string window = app.window();
  ASSERT_FALSE(window.empty()) << "the second launch showed no window";
  EXPECT_TRUE(waitUntil([&] { return windowName(window) == GetParam().windowTitle; })) << windowName(window);
}

INSTANTIATE_TEST_SUITE_P(Lock, StartInBackground, testing::ValuesIn(kBackgroundStarts),
                         [](const auto& info) { return std::string(info.param.name); });
