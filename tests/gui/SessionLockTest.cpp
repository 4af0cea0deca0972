// The application locks, as its Lock action does, when the desktop session locks
// or the machine is about to sleep. Each test runs it in a process of its own, on
// a session bus of its own and a stand-in system bus, beside fake screen savers
// and a fake logind.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "AppSession.h"
#include "Command.h"
#include "DemoService.h"
#include "FakeBusService.h"
#include "MainLoop.h"
#include "Mouse.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "PrivateBus.h"
#include "platform/SessionLockWatch.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

constexpr char kOwnSession[] = "/org/freedesktop/login1/session/_3";

enum class Bus { Session, System };

struct LockSignal {
  const char* name;
  Bus bus;
  const char* owner;
  const char* path;
  const char* interface;
  const char* member;
  const char* arguments;  // GVariant text, "" for none
};

const LockSignal kFreedesktopScreenSaver = {"FreedesktopScreenSaver", Bus::Session, "org.freedesktop.ScreenSaver",
    "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", "(true,)"};
const LockSignal kGnomeScreenSaver = {"GnomeScreenSaver", Bus::Session, "org.gnome.ScreenSaver",
    "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "ActiveChanged", "(true,)"};
const LockSignal kSleep = {"Sleep", Bus::System, "org.freedesktop.login1",
    "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", "(true,)"};
const LockSignal kOwnSessionLock = {"SessionLock", Bus::System, "org.freedesktop.login1",
    kOwnSession, "org.freedesktop.login1.Session", "Lock", ""};

// The same signal with other arguments, or from another path.
LockSignal variant(LockSignal signal, const char* arguments, const char* path = nullptr) {
  signal.arguments = arguments;
  if (path) signal.path = path;
  return signal;
}

bool send(FakeBusService& sender, const LockSignal& signal) {
  return sender.emit(signal.path, signal.interface, signal.member, signal.arguments);
}

// Sends the signal again and again until `heard` holds: the first ones may come
// before the listener knows who owns the name.
bool sendUntil(FakeBusService& sender, const LockSignal& signal, const std::function<bool()>& heard) {
  return runMainLoopUntil([&] {
    send(sender, signal);
    return runMainLoopUntil(heard, std::chrono::milliseconds(500));
  });
}

// The services around the application: a stand-in system bus, which the application
// finds through DBUS_SYSTEM_BUS_ADDRESS, and the services that tell of a lock, each
// owning its name. Built before the application.
class FakeDesktop {
 public:
  // `ownSessionKnown`: whether logind tells this process's session.
  explicit FakeDesktop(bool ownSessionKnown = true)
      : freedesktopScreenSaver(address(Bus::Session), kFreedesktopScreenSaver.owner),
        gnomeScreenSaver(address(Bus::Session), kGnomeScreenSaver.owner),
        logind(address(Bus::System), kSleep.owner) {
    setenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus.address().c_str(), 1);
    logind.answer("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "GetSessionByPID", "u", "o",
                  [this, ownSessionKnown](GVariant* arguments) -> GVariant* {
                    ++sessionQueries;
                    guint32 pid = 0;
                    g_variant_get(arguments, "(u)", &pid);
                    if (!ownSessionKnown || pid != static_cast<guint32>(getpid())) return nullptr;
                    return g_variant_new("(o)", kOwnSession);
                  });
  }

  bool ready() const {
    return !systemBus.address().empty() && freedesktopScreenSaver.ready() && gnomeScreenSaver.ready() &&
           logind.ready();
  }
  std::string address(Bus bus) const {
    return bus == Bus::Session ? FakeBusService::sessionBusAddress() : systemBus.address();
  }
  FakeBusService& owner(const LockSignal& signal) {
    if (signal.bus == Bus::System) return logind;
    return std::string(signal.owner) == kGnomeScreenSaver.owner ? gnomeScreenSaver : freedesktopScreenSaver;
  }

  PrivateBus systemBus;
  FakeBusService freedesktopScreenSaver;
  FakeBusService gnomeScreenSaver;
  FakeBusService logind;
  int sessionQueries = 0;
};

// The application on the fake desktop, its main page loaded, and the demo service it shows.
struct AppOnFakeDesktop {
  explicit AppOnFakeDesktop(bool ownSessionKnown = true)
      : desktop(ownSessionKnown), session(demo.hostAndPort(), LaunchOptions::inTestHome()) {
    main = session.waitForLoadedMainPage();
  }
  bool ready() const { return desktop.ready() && main; }

  // Sends the signal from its owner until the login page shows.
  Velunar::LockPage* lockedBy(const LockSignal& signal) {
    Velunar::LockPage* login = nullptr;
    sendUntil(desktop.owner(signal), signal, [&] { return (login = session.page<Velunar::LockPage>()) != nullptr; });
    return login;
  }

  FakeDesktop desktop;
  DemoService demo;
  AppSession session;
  Velunar::MainPage* main = nullptr;
};

ProcessSetup onBusesOfItsOwn(const std::string& settings = "") {
  ProcessSetup setup;
  setup.launcher = {"dbus-run-session", "--"};
  setup.prepareHome = [settings](const std::string& home) {
    if (settings.empty()) return;
    std::filesystem::create_directories(home + "/.config/velunar");
    std::ofstream(home + "/.config/velunar/settings.ini") << "[Tandemo]\n" << settings;
  };
  return setup;
}

// Credentials the Lock action locks with.
void storeCredentials() {
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
}

// This process's own connection to the bus: the one the application listens on.
std::string ownConnection(Bus bus) {
  GDBusConnection* connection =
      g_bus_get_sync(bus == Bus::Session ? G_BUS_TYPE_SESSION : G_BUS_TYPE_SYSTEM, nullptr, nullptr);
  if (!connection) return "";
  std::string name = g_dbus_connection_get_unique_name(connection);
  g_object_unref(connection);
  return name;
}

bool listening(FakeBusService& service, const LockSignal& signal) {
  return runMainLoopUntil([&] { return service.hasListener(signal.member, signal.path); });
}

// Sends the signal from `sender` and lets the application handle it.
void sendAndSettle(FakeBusService& sender, const LockSignal& signal) {
  ASSERT_TRUE(send(sender, signal));
  ASSERT_TRUE(sender.reached(ownConnection(signal.bus)));
  platform::iterateFor(std::chrono::milliseconds(300));
}

void expectUnlocked(AppSession& session) {
  EXPECT_TRUE(session.mainPage());
  EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "UNLOCKED");
  EXPECT_TRUE(OpenDialogs::shown().empty()) << "a dialog asks";
}

class SessionLock : public testing::TestWithParam<LockSignal> {};

TEST_P(SessionLock, LocksTheAppAndNothingMoreOnceLocked) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  storeCredentials();
  ASSERT_TRUE(listening(app.desktop.owner(GetParam()), GetParam()));

  Velunar::LockPage* login = app.lockedBy(GetParam());
  ASSERT_TRUE(login);
  EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "LOCKED");
  const std::size_t pageRequests = app.demo.pageRequests().size();
  sendAndSettle(app.desktop.owner(GetParam()), GetParam());
  platform::iterateFor(std::chrono::seconds(1));
  EXPECT_EQ(app.session.page<Velunar::LockPage>(), login);
  EXPECT_TRUE(OpenDialogs::shown().empty());
  EXPECT_EQ(app.demo.pageRequests().size(), pageRequests) << "the web client was reached while locked";
}

TEST_P(SessionLock, DoesNothingWithTheSwitchOffUntilItIsOn) {
  if (!inPreparedProcess(onBusesOfItsOwn(Settings::LOCK_WITH_SESSION + "=False\n"))) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  storeCredentials();
  ASSERT_TRUE(listening(app.desktop.owner(GetParam()), GetParam()));

  sendAndSettle(app.desktop.owner(GetParam()), GetParam());
  expectUnlocked(app.session);
  // Read when the signal comes: switched on, the next one locks.
  Settings::current().set(Settings::LOCK_WITH_SESSION, "True");
  EXPECT_TRUE(app.lockedBy(GetParam()));
}

TEST_P(SessionLock, WithoutStoredCredentialsAsksNothingAndDoesNothing) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  ASSERT_TRUE(listening(app.desktop.owner(GetParam()), GetParam()));

  sendAndSettle(app.desktop.owner(GetParam()), GetParam());
  expectUnlocked(app.session);
  storeCredentials();
  EXPECT_TRUE(app.lockedBy(GetParam()));
}

TEST_P(SessionLock, IgnoresAPeerThatDoesNotOwnTheName) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  storeCredentials();
  ASSERT_TRUE(listening(app.desktop.owner(GetParam()), GetParam()));
  FakeBusService impostor(app.desktop.address(GetParam().bus), "");
  ASSERT_TRUE(impostor.ready());

  sendAndSettle(impostor, GetParam());
  expectUnlocked(app.session);
  EXPECT_TRUE(app.lockedBy(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionLock,
                         testing::Values(kFreedesktopScreenSaver, kGnomeScreenSaver, kSleep, kOwnSessionLock),
                         [](const auto& info) { return std::string(info.param.name); });

// A lock by the session keeps the page as the Lock action does: after the
// typed unlock the half-typed message is there, and the page was not requested again.
TEST(SessionLockSignals, TheUnlockShowsThePageAsTheUserLeftIt) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  storeCredentials();
  ASSERT_TRUE(listening(app.desktop.owner(kFreedesktopScreenSaver), kFreedesktopScreenSaver));
  AppSession::focus(app.main->TandemoWebView.widget());
  AppSession::evaluate(app.main->TandemoWebView, "document.getElementById('messageInput').focus(); true");
  app.session.keyboard().type("half a message");
  const std::string draft = "document.getElementById('messageInput').value";
  ASSERT_EQ(AppSession::evaluate(app.main->TandemoWebView, draft), "half a message");
  const std::size_t requests = app.demo.pageRequests().size();

  ASSERT_TRUE(app.lockedBy(kFreedesktopScreenSaver));
  app.session.typeUserName("alice");
  app.session.typePassword("s3cret pass");
  ASSERT_TRUE(AppSession::waitUntil([&] { return app.session.mainPage() == app.main; })) << "did not unlock";
  EXPECT_EQ(AppSession::evaluate(app.main->TandemoWebView, draft), "half a message");
  EXPECT_EQ(app.demo.pageRequests().size(), requests) << "the page was requested again";
}

// The rest each need one launch for several signals.
TEST(SessionLockSignals, ScreenSaverTurningOffAndWakingUpDoNothing) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  storeCredentials();
  for (const LockSignal& signal : {kFreedesktopScreenSaver, kGnomeScreenSaver, kSleep}) {
    SCOPED_TRACE(signal.name);
    ASSERT_TRUE(listening(app.desktop.owner(signal), signal));
    for (const char* arguments : {"(false,)", "(\"true\",)", "(1,)", ""}) {
      SCOPED_TRACE(arguments);
      sendAndSettle(app.desktop.owner(signal), variant(signal, arguments));
      expectUnlocked(app.session);
    }
  }
  EXPECT_TRUE(app.lockedBy(kSleep));
}

TEST(SessionLockSignals, AnotherSessionsLockDoesNothing) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  storeCredentials();
  ASSERT_TRUE(listening(app.desktop.logind, kOwnSessionLock));

  for (const char* path : {"/org/freedesktop/login1/session/_4", "/org/freedesktop/login1/session/self",
                           "/org/freedesktop/login1"}) {
    SCOPED_TRACE(path);
    sendAndSettle(app.desktop.logind, variant(kOwnSessionLock, "", path));
    expectUnlocked(app.session);
  }
  EXPECT_TRUE(app.lockedBy(kOwnSessionLock));
}

TEST(SessionLockSignals, WithoutItsOwnSessionNoSessionLockActsButSleepDoes) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  AppOnFakeDesktop app(false);
  ASSERT_TRUE(app.ready());
  storeCredentials();
  ASSERT_TRUE(listening(app.desktop.logind, kSleep));
  ASSERT_TRUE(runMainLoopUntil([&] { return app.desktop.sessionQueries > 0; }));
  ASSERT_TRUE(app.desktop.logind.reached(ownConnection(Bus::System)));
  platform::iterateFor(std::chrono::milliseconds(300));

  EXPECT_FALSE(app.desktop.logind.hasListener(kOwnSessionLock.member, kOwnSessionLock.path));
  sendAndSettle(app.desktop.logind, kOwnSessionLock);
  expectUnlocked(app.session);
  EXPECT_TRUE(app.lockedBy(kSleep));
}

// The user turns the switch off with the mouse and on again with the keyboard; each
// signal finds it as it is then.
TEST(SessionLockSignals, TheSwitchTurnedOffStopsItAndOnAgainLetsItLock) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  storeCredentials();
  ASSERT_TRUE(listening(app.desktop.freedesktopScreenSaver, kFreedesktopScreenSaver));
  AppSession::chooseFromMainMenu("Settings");
  ASSERT_TRUE(runMainLoopUntil([&] { return AppSession::settingsPaneShown(*app.main); }));

  Mouse::click(GTK_WIDGET(app.main->LockWithSessionSwitch->gobj()));
  ASSERT_TRUE(runMainLoopUntil([&] { return !app.main->LockWithSessionSwitch->get_active(); }));
  sendAndSettle(app.desktop.freedesktopScreenSaver, kFreedesktopScreenSaver);
  expectUnlocked(app.session);

  AppSession::focus(GTK_WIDGET(app.main->LockWithSessionSwitch->gobj()));
  app.session.keyboard().press("space");
  ASSERT_TRUE(runMainLoopUntil([&] { return app.main->LockWithSessionSwitch->get_active(); }));
  EXPECT_TRUE(app.lockedBy(kFreedesktopScreenSaver));
}

// Running in the background with its window closed, the application locks too:
// the window holds the login page when it is shown again.
TEST(SessionLockSignals, LocksTheAppRunningInTheBackground) {
  if (!inPreparedProcess(onBusesOfItsOwn(Settings::KEEP_RUNNING_IN_BACKGROUND + "=True\n"))) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  storeCredentials();
  ASSERT_TRUE(listening(app.desktop.logind, kSleep));
  GtkWidget* window = GTK_WIDGET(app.session.window());
  // Closing by the keyboard is the keep-running tests' subject; here the window only has to go.
  gtk_window_close(app.session.window());
  ASSERT_TRUE(runMainLoopUntil([&] { return !gtk_widget_get_visible(window); }));

  EXPECT_TRUE(app.lockedBy(kSleep));
  EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "LOCKED");
  EXPECT_FALSE(gtk_widget_get_visible(window)) << "locking showed the window";
}

// Every PNG file in the test's home: a screenshot saved anywhere there.
std::vector<std::string> picturesInHome() {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(preparedHome()))
    if (entry.path().extension() == ".png") found.push_back(entry.path().string());
  return found;
}

// Opened with real keys and clicks, the page's dialogs go with the lock: the screenshot's
// save dialog is cancelled, nothing written; the reset question is gone, nothing reset; the
// pane is closed when the page comes back.
TEST(SessionLockSignals, ALockClosesWhatThePageHadOpen) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  AppOnFakeDesktop app;
  ASSERT_TRUE(app.ready());
  storeCredentials();
  ASSERT_TRUE(listening(app.desktop.logind, kSleep));
  const std::vector<std::string> picturesBefore = picturesInHome();

  AppSession::focus(app.main->TandemoWebView.widget());
  app.session.keyboard().press("ctrl+shift+s");
  GtkWindow* saveDialog = OpenDialogs::waitForShown();
  ASSERT_TRUE(saveDialog) << "no save dialog";
  ASSERT_TRUE(app.lockedBy(kSleep));
  EXPECT_TRUE(OpenDialogs::shown().empty()) << OpenDialogs::text(OpenDialogs::shown().front());
  platform::iterateFor(std::chrono::seconds(1));
  EXPECT_EQ(picturesInHome(), picturesBefore);
  EXPECT_FALSE(app.main->SimpleCover->get_visible());
  EXPECT_FALSE(app.main->WaterMark->get_visible());

  app.session.typeUserName("Alice");
  app.session.typePassword("s3cret pass");
  ASSERT_TRUE(runMainLoopUntil([&] { return app.session.mainPage() != nullptr; }));
  AppSession::chooseFromMainMenu("Settings");
  ASSERT_TRUE(runMainLoopUntil([&] { return AppSession::settingsPaneShown(*app.main); }));
  Mouse::click(GTK_WIDGET(app.main->ForgotPassword->gobj()));
  ASSERT_TRUE(OpenDialogs::waitForShown()) << "no reset question";
  ASSERT_TRUE(app.lockedBy(kSleep));
  EXPECT_TRUE(OpenDialogs::shown().empty());
  EXPECT_EQ(AppSession::stored(Settings::SAVED_USERNAME), "Alice") << "the lock answered the question";

  app.session.typeUserName("Alice");
  app.session.typePassword("s3cret pass");
  ASSERT_TRUE(runMainLoopUntil([&] { return app.session.mainPage() != nullptr; }));
  EXPECT_FALSE(adw_flap_get_reveal_flap(app.main->SettingsFlap)) << "the pane stayed open";
  EXPECT_TRUE(OpenDialogs::shown().empty());
}

// A watch may go at any time: before the buses have answered (and one made after
// it still hears), or while a signal is on its way to it.
TEST(SessionLockWatch, GoesAtAnyTimeWithoutHearingMore) {
  if (!inPreparedProcess(onBusesOfItsOwn())) return;
  FakeDesktop desktop;
  ASSERT_TRUE(desktop.ready());
  { platform::SessionLockWatch gone; }
  auto watch = std::make_unique<platform::SessionLockWatch>();
  int heard = 0;
  const platform::Subscription counting = watch->onSessionLocking([&heard] { ++heard; });
  FakeBusService& screenSaver = desktop.freedesktopScreenSaver;
  ASSERT_TRUE(listening(screenSaver, kFreedesktopScreenSaver));
  ASSERT_TRUE(sendUntil(screenSaver, kFreedesktopScreenSaver, [&heard] { return heard > 0; }));

  const int before = heard;
  ASSERT_TRUE(send(screenSaver, kFreedesktopScreenSaver));
  ASSERT_TRUE(screenSaver.reached(ownConnection(Bus::Session)));
  watch.reset();
  platform::iterateFor(std::chrono::milliseconds(300));
  EXPECT_EQ(heard, before);
}

// A session bus that cannot be reached, by the address the application finds.
struct UnreachableBus {
  const char* name;
  const char* address;  // nullptr: none at all; "~" stands for the test's own home
  // An accessibility bus that the toolkit finds by its own address, and no program
  // that would start a session bus in place of the missing one.
  bool onlyAnAccessibilityBus = false;
};

const UnreachableBus kUnreachableBuses[] = {
    {"SocketInMissingFolder", "unix:path=~/missing/bus"},
    {"Folder", "unix:path=~"},
    {"Garbage", "no bus at all"},
    {"GarbageInAKnownTransport", "unix:nothing=here"},
    {"Empty", ""},
    {"NoneWithoutRuntimeFolder", nullptr},
    {"GarbageBesideAnAccessibilityBus", "no bus at all", true},
};

std::set<std::string> rootEntries() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("/")) names.insert(entry.path().string());
  return names;
}

std::string visibleWindows(const AppProcess& app) {
  return commandOutput({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app.pid()), "--name", "."});
}

class WithoutBuses : public testing::TestWithParam<UnreachableBus> {};

// The application starts without the buses, shows its window and the web client, and
// tells nobody of it: no dialog, no critical message (either would end the process),
// nothing locked, and nothing made outside its own folders (the web engine's sandbox
// has left a file in the root folder for an address naming a folder).
TEST_P(WithoutBuses, TheWindowShowsAndNothingElseChanges) {
  const std::set<std::string> rootBefore = rootEntries();
  if (!inPreparedProcess()) {
    EXPECT_EQ(rootEntries(), rootBefore) << "something was made in the root folder";
    return;
  }
  const std::string home = preparedHome();
  unsetenv("XDG_RUNTIME_DIR");
  setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + home + "/missing/system_bus").c_str(), 1);
  if (const char* address = GetParam().address) {
    std::string value = address;
    if (const auto tilde = value.find('~'); tilde != std::string::npos) value.replace(tilde, 1, home);
    setenv("DBUS_SESSION_BUS_ADDRESS", value.c_str(), 1);
  } else {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  DemoService demo;
  std::optional<PrivateBus> accessibilityBus;
  if (GetParam().onlyAnAccessibilityBus) {
    accessibilityBus.emplace();
    ASSERT_FALSE(accessibilityBus->address().empty());
    setenv("AT_SPI_BUS_ADDRESS", accessibilityBus->address().c_str(), 1);
    // The library would start a session bus with dbus-launch; the test needs only xdotool.
    const std::string tools = home + "/tools";
    std::filesystem::create_directories(tools);
    std::filesystem::create_symlink("/usr/bin/xdotool", tools + "/xdotool");
    setenv("PATH", tools.c_str(), 1);
  }
  storeCredentials();
  AppProcess app(demo.hostAndPort());
  ASSERT_TRUE(app.started());
  const std::string window = app.window();
  ASSERT_FALSE(window.empty()) << "no window shown";
  // A new title also sends the launcher's badge, which has no bus to go to.
  demo.post("/__demo/unread?count=3");
  EXPECT_TRUE(runMainLoopUntil([&] {
    return app.ended() || commandOutput({"xdotool", "getwindowname", window}) == "(3) Tandemo\n";
  })) << "the web client's title never reached the window";
  platform::iterateFor(std::chrono::seconds(1));
  ASSERT_FALSE(app.ended()) << "the application ended (output above)";
  EXPECT_EQ(visibleWindows(app), window + "\n") << "another window shows";
  EXPECT_EQ(AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS), "UNLOCKED");
}

INSTANTIATE_TEST_SUITE_P(Addresses, WithoutBuses, testing::ValuesIn(kUnreachableBuses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
