// The main page against the local demo service: both loading roads, progress and errors.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "AppSession.h"
#include "DemoService.h"
#include "web_test_servers.h"

using Velunar::DeviceFamilyOverride;

namespace {
const std::string desktopUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:70.0) Gecko/20100101 Firefox/70.0";

// Answers the first recorded page request as text, or "" when there was none, so that a missing
// request fails the searches for expected text instead of reading an empty list.
std::string firstPageRequest(const DemoService& demo) {
  const std::vector<std::string> pages = demo.pageRequests();
  return pages.empty() ? "" : pages.front();
}
}  // namespace

// The request is searched as JSON text: a GET that carries the cookie's name and value, with the
// engine's own user agent and not the desktop one.
TEST(MainPageWebClient, DesktopRoadPlantsTheCookieAndNavigatesPlainly) {
  DemoService demo;
  AppSession session(demo.hostAndPort(), {.family = DeviceFamilyOverride::Desktop});
  ASSERT_TRUE(session.waitForLoadedMainPage());
  const std::string request = firstPageRequest(demo);
  EXPECT_NE(request.find("\"method\":\"GET\""), std::string::npos) << request;
  EXPECT_NE(request.find("fooName=ngvZghal"), std::string::npos) << request;
  EXPECT_EQ(request.find(desktopUserAgent), std::string::npos) << request;
}

TEST(MainPageWebClient, PhoneRoadSendsTheDesktopUserAgentOverHttpsWithoutTheCookie) {
  const std::string folder = std::filesystem::temp_directory_path() / ("velunar-cert-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  DemoService demo({"--https", "--cert-out=" + folder + "/cert.pem"});
  std::ifstream certificate(folder + "/cert.pem");
  const std::string pem((std::istreambuf_iterator<char>(certificate)), {});
  AppSession session(demo.hostAndPort(), {.family = DeviceFamilyOverride::Phone, .beforeLaunch = [&] {
                                            Velunar::WebView::allowCertificateForHost(pem, "127.0.0.1");
                                          }});
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->TandemoWebView.uri().rfind("https://", 0), 0u) << page->TandemoWebView.uri();
  const std::string request = firstPageRequest(demo);
  EXPECT_NE(request.find("\"User-Agent\":\"" + desktopUserAgent + "\""), std::string::npos) << request;
  EXPECT_EQ(request.find("fooName"), std::string::npos) << request;
  std::filesystem::remove_all(folder);
}

TEST(MainPageWebClient, BusyRingIsOnWhileLoadingAndOffAfter) {
  DemoService demo({"--slow=1500"});
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = nullptr;
  ASSERT_TRUE(session.waitUntil([&] { return (page = session.page<Velunar::MainPage>()) != nullptr; }));
  EXPECT_TRUE(session.waitUntil([&] { return page->WebLoadingRing->get_spinning(); }));
  EXPECT_TRUE(session.waitUntil([&] { return !page->WebLoadingRing->get_spinning(); }));
  EXPECT_FALSE(page->NavigationErrorContainer->get_visible());
}

// The ring is the theme's spinner compiled in as symbolic PNGs: drawing it maps no SVG renderer
// into the process, which would stay there for good.
TEST(MainPageWebClient, BusyRingDrawsTheCompiledInSpinnerWithoutAnSvgRenderer) {
  DemoService demo({"--slow=1500"});
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = nullptr;
  ASSERT_TRUE(session.waitUntil([&] { return (page = session.page<Velunar::MainPage>()) != nullptr; }));
  GtkWidget* ring = GTK_WIDGET(page->WebLoadingRing->gobj());
  ASSERT_TRUE(session.waitUntil([&] { return gtk_spinner_get_spinning(GTK_SPINNER(ring)) && gtk_widget_get_mapped(ring); }));
  int frames = 0;
  GdkFrameClock* clock = gtk_widget_get_frame_clock(ring);
  const gulong painted =
      g_signal_connect_swapped(clock, "after-paint", G_CALLBACK(+[](int* count) { ++*count; }), &frames);
  EXPECT_TRUE(session.waitUntil([&] { return frames >= 3; }));
  g_signal_handler_disconnect(clock, painted);
  EXPECT_TRUE(gtk_spinner_get_spinning(GTK_SPINNER(ring)));

  GtkIconTheme* theme = gtk_icon_theme_get_for_display(gtk_widget_get_display(ring));
  for (const int size : {16, 48}) {
    GtkIconPaintable* icon = gtk_icon_theme_lookup_icon(theme, "velunar-process-working-symbolic", nullptr, size, 1,
                                                        GTK_TEXT_DIR_NONE, GtkIconLookupFlags(0));
    GFile* file = gtk_icon_paintable_get_file(icon);
    char* uri = file ? g_file_get_uri(file) : nullptr;
    const std::string sized = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(uri ? uri : "", "resource:///app/orvalis/Velunar/icons/" + sized +
                                  "/status/velunar-process-working-symbolic.symbolic.png");
    EXPECT_TRUE(gtk_icon_paintable_is_symbolic(icon));
    g_free(uri);
    if (file) g_object_unref(file);
    g_object_unref(icon);
  }
  std::ifstream maps("/proc/self/maps");
  const std::string mapped((std::istreambuf_iterator<char>(maps)), {});
  EXPECT_EQ(mapped.find("librsvg"), std::string::npos);
}

TEST(MainPageWebClient, ClosedPortShowsTheErrorPanelUntilTheNextNavigationStarts) {
  AppSession session("127.0.0.1:" + std::to_string(webtest::closedPort()));
  Velunar::MainPage* page = nullptr;
  ASSERT_TRUE(session.waitUntil([&] { return (page = session.page<Velunar::MainPage>()) != nullptr; }));
  ASSERT_TRUE(session.waitUntil(
      [&] { return page->NavigationErrorContainer->get_visible(); }));
  EXPECT_EQ(page->ErrorTextInfo->get_text().raw(), "Error: CannotConnect");
  EXPECT_TRUE(session.waitUntil([&] { return !page->WebLoadingRing->get_spinning(); }));

  // The retry fails again at once: look at the panel when the retry starts.
  bool panelShownAtStart = true;
  const auto retry = page->TandemoWebView.events().loadStarted.subscribe(
      [&](Velunar::WebView) { panelShownAtStart = page->NavigationErrorContainer->get_visible(); });
  page->TandemoWebView.reload();
  EXPECT_TRUE(session.waitUntil([&] { return !panelShownAtStart; }));
}

// Every way of not reaching the service ends on the error panel, not on a blank page.
struct Unreachable {
  // Serves both as the last part of the test's name and as the printed form of the parameter.
  const char* label;
  enum Way { BlockedPort, Reset, NoAnswer } way;
  const char* shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the bytes of
// the struct.
void PrintTo(const Unreachable& c, std::ostream* out) { *out << c.label; }

class UnreachableService : public testing::TestWithParam<Unreachable> {};

TEST_P(UnreachableService, ShowsTheErrorPanel) {
  std::unique_ptr<webtest::RawServer> resetting;
  std::unique_ptr<DemoService> hanging;
  std::string host;
  switch (GetParam().way) {
    case Unreachable::BlockedPort:
      host = "127.0.0.1:9";  // on the engine's list of ports it never connects to
      break;
    case Unreachable::Reset:
      resetting = std::make_unique<webtest::RawServer>(webtest::RawServer::Behaviour::Reset);
      host = "127.0.0.1:" + std::to_string(resetting->port());
      break;
    case Unreachable::NoAnswer:
      hanging = std::make_unique<DemoService>(std::vector<std::string>{"--hang"});
      Velunar::WebView::setNavigationTimeout(1500);
      host = hanging->hostAndPort();
      break;
  }
  AppSession session(host);
  Velunar::MainPage* page = nullptr;
  ASSERT_TRUE(session.waitUntil([&] { return (page = session.page<Velunar::MainPage>()) != nullptr; }));
  ASSERT_TRUE(session.waitUntil(
      [&] { return page->NavigationErrorContainer->get_visible(); }));
  EXPECT_EQ(page->ErrorTextInfo->get_text().raw(), GetParam().shown);
  EXPECT_TRUE(session.waitUntil([&] { return !page->WebLoadingRing->get_spinning(); }));
}

// The labels become test names such as Table/UnreachableService.ShowsTheErrorPanel/Reset, so they
// have to be unique and may hold only characters that GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Table, UnreachableService,
                         testing::Values(Unreachable{"BlockedPort", Unreachable::BlockedPort, "Error: CannotConnect"},
                                         Unreachable{"Reset", Unreachable::Reset, "Error: ConnectionReset"},
                                         Unreachable{"NoAnswer", Unreachable::NoAnswer, "Error: Timeout"}),
                         [](const auto& info) { return std::string(info.param.label); });
