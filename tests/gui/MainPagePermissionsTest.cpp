// Which permission requests the main page allows, and what it records.
#include <gtest/gtest.h>

#include "AppSession.h"
#include "DemoService.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {
std::string storedIds() { return Settings::current().get(Settings::SAVED_PERMISSIONS, "<absent>"); }

// Asks the page as the web view would; answers whether the request was allowed.
bool ask(Velunar::MainPage& page, const std::string& address, std::uint32_t id) {
  bool allowed = false;
  Velunar::PermissionRequest request(address, id, [&](bool answer) { allowed = answer; });
  page.webClient().permissionRequested(request);
  return allowed;
}
}  // namespace

TEST(MainPagePermissions, ServiceHostIsAllowedAndEachIdRecordedOnce) {
  DemoService demo;
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  const std::string service = "http://" + demo.hostAndPort() + "/";
  const struct {
    std::uint32_t id;
    const char* expected;
  } steps[] = {{5, "5"}, {9, "5|9"}, {5, "5|9"}, {59, "5|9|59"}};
  // The steps share one session, so the list grows: 5 gives "5", 9 gives "5|9", 5 again changes
  // nothing, and 59 is added although its text begins with the 5 already stored.
  for (const auto& step : steps) {
    EXPECT_TRUE(ask(*page, service, step.id)) << step.id;
    EXPECT_EQ(storedIds(), step.expected) << step.id;
  }
  // Neither a scheme in capitals nor another port stops the host from being recognised.
  EXPECT_TRUE(ask(*page, "HTTP://127.0.0.1:1/upper", 60));
}

TEST(MainPagePermissions, LookalikeAddressesAreNeitherAllowedNorRecorded) {
  DemoService demo;
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  // The loopback address stands at either end of a longer host, in the user part, the query or the
  // path, so a plain text search would accept all but the last entry.
  const char* lookalikes[] = {
      "http://127.0.0.1.evil.test/",       "http://evil127.0.0.1/", "http://127.0.0.1@evil.test/",
      "https://evil.test:443/?127.0.0.1",  "http://evil.test/127.0.0.1", "ftp://evil.test/",
  };
  for (const char* address : lookalikes) {
    EXPECT_FALSE(ask(*page, address, 7)) << address;
    EXPECT_EQ(storedIds(), "<absent>") << address;
  }
}

TEST(MainPagePermissions, DemoPageRequestFromTheServiceIsGranted) {
  DemoService demo;
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  // Here the request comes from a script in the page and goes through the web engine, not through
  // ask().
  EXPECT_EQ(AppSession::evaluate(page->TandemoWebView, "demoRequestNotifications()"), "granted");
  EXPECT_NE(storedIds(), "<absent>");
}
