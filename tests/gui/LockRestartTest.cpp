// The lock across launches: each phase is one run of the application in a
// process of its own, all in one home, as a user closes and starts it again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AppSession.h"
#include "DemoService.h"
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
