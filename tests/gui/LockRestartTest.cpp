// The lock across launches: each phase is one run of the application in a
// process of its own, all in one home, as a user closes and starts it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "AppProcess.h"
#include "AppSession.h"
#include "DemoService.h"
#include "MainLoop.h"
#include "PreparedProcess.h"
#include "TestHome.h"
#include "support/MainLoop.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

constexpr const char* SERVICE_VARIABLE = "VELUNAR_TEST_SERVICE";

void storeCredentials() {
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
}

std::string status() { return AppSession::stored(Settings::MANUAL_LOCK_LAST_STATUS); }

// Launches against the service the first phase started.
std::unique_ptr<AppSession> launch() {
  return std::make_unique<AppSession>(std::getenv(SERVICE_VARIABLE), LaunchOptions::inTestHome());
}

// The login page is shown and stays: it did not pass through by itself.
void expectItAsks(const AppSession& session) {
  platform::iterateFor(std::chrono::seconds(1));
  EXPECT_TRUE(session.page<Velunar::LockPage>());
}

void logIn(const AppSession& session) {
  session.typeUserName("ALICE");
  expectItAsks(session);
  session.typePassword("s3cret pass");
  EXPECT_TRUE(session.waitForWebClient());
}

// Runs the phases one after the other, each in a new process, against one service and one home.
void runPhases(std::initializer_list<const char*> phases, void (*prepare)()) {
  TestHome home;
  DemoService demo;
  if (prepare) prepare();
  for (const char* phase : phases) ASSERT_TRUE(runPhase(phase, {{SERVICE_VARIABLE, demo.hostAndPort()}})) << phase;
}

}  // namespace

TEST(LockRestart, ManualLockHoldsUntilTheLoginAndNotAfter) {
  const auto phase = currentPhase();
  if (!phase) return runPhases({"lock", "login", "pass"}, nullptr);
  auto session = launch();
  if (*phase == "lock") {
    Velunar::MainPage* main = session->waitForWebClient();
    ASSERT_TRUE(main);
    EXPECT_EQ(status(), "UNLOCKED");
    storeCredentials();
    session->pressLockAction(main);
    EXPECT_TRUE(session->waitForLoginPage());
    EXPECT_EQ(status(), "LOCKED");
  } else if (*phase == "login") {
    ASSERT_TRUE(session->waitForLoginPage());
    expectItAsks(*session);
    logIn(*session);
    EXPECT_EQ(status(), "UNLOCKED");
  } else {
    EXPECT_TRUE(session->waitForWebClient());
  }
}

TEST(LockRestart, StartupLockAsksAtEveryLaunchAndLeavesTheManualStatus) {
  const auto phase = currentPhase();
  if (!phase) {
    return runPhases({"first", "second"}, [] {
      Settings::current().set(Settings::LOCK_TYPE, "STARTUP");
      storeCredentials();
    });
  }
  auto session = launch();
  ASSERT_TRUE(session->waitForLoginPage());
  expectItAsks(*session);
  logIn(*session);
  EXPECT_EQ(status(), "UNLOCKED");
  if (*phase == "first") {
    Velunar::MainPage* main = session->page<Velunar::MainPage>();
    ASSERT_TRUE(main);
    session->pressLockAction(main);
    ASSERT_TRUE(session->waitForLoginPage());
    expectItAsks(*session);
    EXPECT_EQ(status(), "UNLOCKED");
    logIn(*session);
  }
}

namespace {

struct LockAtStartCase {
  const char* label;
  const char* lockType;
  const char* manualStatus;  // nullptr: none stored
};

void PrintTo(const LockAtStartCase& c, std::ostream* out) { *out << c.label; }

// Whether a process below `root` runs the program whose name (as the kernel keeps it,
// 15 characters at most) starts with `name`.
bool runsBelow(int root, const std::string& name) {
  std::map<int, int> parentOf;
  std::map<int, std::string> nameOf;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto open = text.find('('), close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(text.substr(close + 2));
    std::string state;
    int parent = 0;
    rest >> state >> parent;
    parentOf[std::stoi(pid)] = parent;
    nameOf[std::stoi(pid)] = text.substr(open + 1, close - open - 1);
  }
  for (const auto& [pid, program] : nameOf) {
    if (program.rfind(name, 0) != 0) continue;
    for (int up = parentOf[pid]; up > 1; up = parentOf[up])
      if (up == root) return true;
  }
  return false;
}

class LockAtStart : public testing::TestWithParam<LockAtStartCase> {
 protected:
  TestHome home;
  DemoService demo;
};

}  // namespace

// The program, as a user starts it, prepares the web engine while the login page asks
// (its network and web processes run), yet nothing reaches the service until the user
// name and password are typed; then the page loads.
TEST_P(LockAtStart, NothingReachesTheServiceBeforeTheTypedUnlock) {
  Settings::current().set(Settings::LOCK_TYPE, GetParam().lockType);
  if (GetParam().manualStatus) Settings::current().set(Settings::MANUAL_LOCK_LAST_STATUS, GetParam().manualStatus);
  storeCredentials();
  AppProcess app(demo.hostAndPort(), {"--device-family=desktop"});
  ASSERT_TRUE(app.started());
  ASSERT_FALSE(app.window().empty());
  EXPECT_TRUE(runMainLoopUntil([&] {
    return runsBelow(app.pid(), "WebKitNetworkPr") && runsBelow(app.pid(), "WebKitWebProces");
  })) << "the engine's processes did not start with the login page";
  // What the engine would send unasked comes within the time a page takes to load.
  platform::iterateFor(std::chrono::seconds(2));
  EXPECT_EQ(demo.requests(), "") << "requests reached the service while the login page asked";

  // The user name field has the focus when the login page shows.
  ASSERT_TRUE(app.type("ALICE"));
  ASSERT_TRUE(app.press("Tab"));
  ASSERT_TRUE(app.type("s3cret pass"));
  EXPECT_TRUE(runMainLoopUntil([&] { return !demo.pageRequests().empty(); })) << "the unlock loaded no page";
  EXPECT_EQ(demo.pageRequests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockAtStart,
    testing::Values(LockAtStartCase{"StartupLock", "STARTUP", nullptr},
                    LockAtStartCase{"ManualLockStoredAsLocked", "MANUALL", "LOCKED"}),
    [](const testing::TestParamInfo<LockAtStartCase>& info) { return std::string(info.param.label); });
