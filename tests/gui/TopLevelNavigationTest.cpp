// The service's page cannot take the window to another site: its own
// navigations elsewhere are refused before any request leaves, an address the
// user followed goes to the browser, and frames load from anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppSession.h"
#include "PreparedProcess.h"
#include "platform/Launcher.h"
#include "ui/MainPage.h"
#include "web_test_servers.h"

namespace {

struct Elsewhere {
  const char* name;
  // The address a page navigates to, from the service's and the other server's ports.
  std::function<std::string(int servicePort, int otherPort)> address;
};

class PageNavigationElsewhere : public testing::TestWithParam<Elsewhere> {};

TEST_P(PageNavigationElsewhere, StaysOnTheServiceAndHandsOverOnlyWhatTheUserFollowed) {
  if (!inPreparedProcess()) return;
  std::vector<std::string> handedOver;
  platform::setUriLauncherForTesting([&](const std::string& uri) { handedOver.push_back(uri); });

  webtest::HttpServer other(std::make_unique<httplib::Server>(), "127.0.0.2");
  const std::string frame = "http://127.0.0.2:" + std::to_string(other.port()) + "/page";
  auto target = std::make_shared<std::string>();
  // The service's page loads a frame from the other server, and once it is
  // there sends itself elsewhere from its own script, with no user gesture.
  auto routes = std::make_unique<httplib::Server>();
  routes->Get("/", [frame, target](const httplib::Request&, httplib::Response& response) {
    response.set_content("<!doctype html><title>service</title><iframe src='" + frame +
                             "' onload=\"location.href = '" + *target + "?by=script'\"></iframe>",
                         "text/html");
  });
  webtest::HttpServer service(std::move(routes));
  *target = GetParam().address(service.port(), other.port());
  const std::string serviceAddress = "http://127.0.0.1:" + std::to_string(service.port()) + "/";

  int completed = 0, failed = 0;
  platform::Subscription completions, failures;
  AppSession app("127.0.0.1:" + std::to_string(service.port()), LaunchOptions{.ownHome = false});
  Velunar::MainPage* page = nullptr;
  ASSERT_TRUE(AppSession::waitUntil([&] { return (page = app.mainPage()) != nullptr; }));
  completions = page->TandemoWebView.events().loadFinished.subscribe([&](Velunar::WebView) { ++completed; });
  failures = page->TandemoWebView.events().loadFailed.subscribe(
      [&](Velunar::WebView, Velunar::WebErrorStatus) { ++failed; });

  // The frame is in, and the page's own navigation has been refused.
  ASSERT_TRUE(AppSession::waitUntil([&] { return other.lastFor("/page").path == "/page"; }));
  ASSERT_TRUE(AppSession::waitUntil([&] { return completed >= 2; })) << "completed " << completed;
  EXPECT_TRUE(handedOver.empty()) << "a page does not start the browser on its own: " << handedOver.front();

  // A navigation the user asked for (a script run from outside the page counts as one).
  AppSession::evaluate(page->TandemoWebView, "location.href = '" + *target + "?by=user'; 'sent'");
  ASSERT_TRUE(AppSession::waitUntil([&] { return !handedOver.empty(); }));
  // The address as the engine writes it (an IPv6 address in its short form).
  ASSERT_EQ(handedOver.size(), 1u);
  EXPECT_TRUE(handedOver.front().ends_with("/away?by=user")) << handedOver.front();

  for (const auto& seen : other.seen()) EXPECT_EQ(seen.path, "/page") << "the other server was asked for " << seen.path;
  for (const auto& seen : service.seen()) EXPECT_EQ(seen.path, "/") << "the service was asked for " << seen.path;
  EXPECT_EQ(page->TandemoWebView.uri(), serviceAddress);
  EXPECT_EQ(page->TandemoWebView.title(), "service");
  EXPECT_EQ(failed, 0) << "a refused address is no failure of the service";
  platform::setUriLauncherForTesting(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PageNavigationElsewhere,
    testing::Values(
        Elsewhere{"OtherHost", [](int, int other) { return "http://127.0.0.2:" + std::to_string(other) + "/away"; }},
        Elsewhere{"ServiceAsUserInfo",
                  [](int service, int other) {
                    return "http://127.0.0.1:" + std::to_string(service) + "@127.0.0.2:" + std::to_string(other) +
                           "/away";
                  }},
        Elsewhere{"MappedIPv6",
                  [](int, int other) { return "http://[::ffff:127.0.0.2]:" + std::to_string(other) + "/away"; }},
        Elsewhere{"Localhost", [](int service, int) { return "http://localhost:" + std::to_string(service) + "/away"; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
