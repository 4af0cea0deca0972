// The web view against loopback servers: which session it uses, navigation
// events and their failures, requests on the wire, cookies and site data.
#include <stdexcept>

#include "web/WebSession.h"
#include "web_view_fixture.h"

using Velunar::WebView;
using webtest::RawServer;
using webtest::WebViewTest;
using webtest::waitFor;

namespace {

// --- Which session the views use ---------------------------------------------------------------

TEST_F(WebViewTest, LayoutViewUsesTheApplicationSessionUnderTheDataFolder) {
  WebKitNetworkSession* session = webkit_web_view_get_network_session(WEBKIT_WEB_VIEW(view.widget()));
  EXPECT_EQ(session, Velunar::WebSession::get());
  EXPECT_NE(session, webkit_network_session_get_default());
  WebKitWebsiteDataManager* data = webkit_network_session_get_website_data_manager(session);
  EXPECT_EQ(std::string(webkit_website_data_manager_get_base_data_directory(data)),
            std::string(g_get_user_data_dir()) + "/velunar/web");
  EXPECT_EQ(std::string(webkit_website_data_manager_get_base_cache_directory(data)),
            std::string(g_get_user_cache_dir()) + "/velunar/web");

  GtkWidget* fromCode = g_object_ref_sink(WebView::create().widget());
  EXPECT_EQ(webkit_web_view_get_network_session(WEBKIT_WEB_VIEW(fromCode)), session);
  g_object_unref(fromCode);

  // The engine's own class is left as it is: its views keep the engine's default session.
  GtkWidget* plain = g_object_ref_sink(webkit_web_view_new());
  EXPECT_EQ(webkit_web_view_get_network_session(WEBKIT_WEB_VIEW(plain)), webkit_network_session_get_default());
  g_object_unref(plain);
}

// --- Navigation events and failures ------------------------------------------------------------

struct NavigationCase {
  // A row of the navigation table. The path counts only when target is Path; the other rows leave
  // it empty because their address is made from a port. The expected list is the full event
  // sequence, in order.
  const char* label;
  // The last three targets share the default branch of the test's switch and need a RawServer,
  // which misbehaves below the level of HTTP.
  enum Target { Path, Refused, BlockedPort, Reset, NoAnswer, Garbage } target;
  const char* path;
  std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument lookup and prints the label for a failing row.
// Without it the struct would be shown as raw bytes.
void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.label; }

class NavigationOutcome : public WebViewTest, public testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationOutcome, RaisesStartingThenFailureThenCompleted) {
  const auto& c = GetParam();
  // Declared outside the switch so that the server is still running during the load. Created
  // inside a branch, it would be gone before the view connects.
  std::unique_ptr<RawServer> raw;
  std::string address;
  switch (c.target) {
    case NavigationCase::Path:
      address = url(c.path);
      break;
    case NavigationCase::Refused:
      // Nothing listens on this port, so the connection itself fails and no HTTP answer exists.
      // The row therefore expects no Content event.
      address = "http://127.0.0.1:" + std::to_string(webtest::closedPort()) + "/";
      break;
    case NavigationCase::BlockedPort:
      address = "http://127.0.0.1:9/";  // the engine never connects to this port
      break;
    default:
      // Reset and NoAnswer pick their own behaviour and whatever is left becomes Garbage. A new
      // target added to the enum without a case of its own would end up here and be served garbage
      // too.
      raw = std::make_unique<RawServer>(c.target == NavigationCase::Reset      ? RawServer::Behaviour::Reset
                                        : c.target == NavigationCase::NoAnswer ? RawServer::Behaviour::CloseWithoutAnswer
                                                                               : RawServer::Behaviour::Garbage);
      address = "http://127.0.0.1:" + std::to_string(raw->port()) + "/";
  }
  // A true result means that the navigation ended, not that it succeeded: the failing rows pass
  // this line as well. What happened is told by the events alone.
  ASSERT_TRUE(load(address));
  // Comparing whole vectors also catches an event that is repeated, out of order or unexpected,
  // which a check for single events would miss.
  EXPECT_EQ(events, c.expected);
}

// An error status with a page to show gives Content before Failed, while a failure without a page
// skips Content; compare /status/404 with /missing.bin, both NotFound. Status 418 falls back to
// the general client error. Completed closes the sequence in success and failure alike. The labels
// become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, NavigationOutcome,
    testing::Values(
        NavigationCase{"Success", NavigationCase::Path, "/page", {"Starting", "Content", "Completed"}},
        NavigationCase{"NotFound", NavigationCase::Path, "/status/404",
                       {"Starting", "Content", "Failed:NotFound", "Completed"}},
        NavigationCase{"ServerError", NavigationCase::Path, "/status/500",
                       {"Starting", "Content", "Failed:InternalServerError", "Completed"}},
        NavigationCase{"Unavailable", NavigationCase::Path, "/status/503",
                       {"Starting", "Content", "Failed:ServiceUnavailable", "Completed"}},
        NavigationCase{"UnnamedClientError", NavigationCase::Path, "/status/418",
                       {"Starting", "Content", "Failed:UnexpectedClientError", "Completed"}},
        NavigationCase{"ErrorInATypeNoViewShows", NavigationCase::Path, "/missing.bin",
                       {"Starting", "Failed:NotFound", "Completed"}},
        NavigationCase{"RedirectLoop", NavigationCase::Path, "/loop",
                       {"Starting", "Failed:RedirectFailed", "Completed"}},
        NavigationCase{"Refused", NavigationCase::Refused, "", {"Starting", "Failed:CannotConnect", "Completed"}},
        NavigationCase{"BlockedPort", NavigationCase::BlockedPort, "",
                       {"Starting", "Failed:CannotConnect", "Completed"}},
        NavigationCase{"Reset", NavigationCase::Reset, "", {"Starting", "Failed:ConnectionReset", "Completed"}},
        NavigationCase{"ClosedWithoutAnswer", NavigationCase::NoAnswer, "",
                       {"Starting", "Failed:ConnectionAborted", "Completed"}},
        NavigationCase{"NotHttp", NavigationCase::Garbage, "",
                       {"Starting", "Failed:ErrorHttpInvalidServerResponse", "Completed"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WebViewTest, ErrorStatusPageStillShowsTheServersContent) {
  ASSERT_TRUE(load(url("/status/404")));
  EXPECT_EQ(js("document.getElementById('p').textContent"), "server page 404");
  EXPECT_EQ(view.uri(), url("/status/404"));
}

TEST_F(WebViewTest, ServerThatNeverAnswersTimesOut) {
  // The timeout belongs to the class and not to this view, so it is put back to 30000 once the
  // load has ended; later navigations in the same process would otherwise run with the short one.
  WebView::setNavigationTimeout(1500);
  ASSERT_TRUE(load(url("/hang")));
  WebView::setNavigationTimeout(30000);
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:Timeout", "Completed"}));
}

TEST_F(WebViewTest, SupersededNavigationIsCompletedBeforeTheNextStarts) {
  view.load(url("/hang"));
  ASSERT_TRUE(waitFor([&] { return count("Starting") == 1; }));
  view.load(url("/page"));
  ASSERT_TRUE(waitFor([&] { return count("Completed") == 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:OperationCanceled", "Completed", "Starting",
                                              "Content", "Completed"}));
}

TEST_F(WebViewTest, CrashedPageEndsItsNavigationAndRefreshRecovers) {
  ASSERT_TRUE(load(url("/page")));
  events.clear();
  view.load(url("/hang"));
  ASSERT_TRUE(waitFor([&] { return count("Starting") == 1; }));
  webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(view.widget()));
  ASSERT_TRUE(waitFor([&] { return count("Completed") == 1; }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:WebProcessTerminated", "Completed"}));
  ASSERT_TRUE(completes([&] { view.reload(); }));
  EXPECT_EQ(count("Starting"), count("Completed"));
}

TEST_F(WebViewTest, RefreshAfterAFailureTriesTheFailedRequestAgain) {
  const std::string phone = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:70.0) Gecko/20100101 Firefox/70.0";
  WebView::setNavigationTimeout(1500);
  ASSERT_TRUE(completes([&] { view.load({"GET", url("/hang-once"), {{"User-Agent", phone}}}); }));
  WebView::setNavigationTimeout(30000);
  ASSERT_TRUE(completes([&] { view.reload(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:Timeout", "Completed", "Starting", "Content",
                                              "Completed"}));
  EXPECT_EQ(view.uri(), url("/hang-once"));
  const auto retry = http.lastFor("/hang-once");
  EXPECT_EQ(retry.headers.count("user-agent") ? retry.headers.at("user-agent") : "", phone);
}

TEST_F(WebViewTest, RefreshOfAnAddressNothingAnswersFailsAgain) {
  const std::string address = "http://127.0.0.1:" + std::to_string(webtest::closedPort()) + "/";
  ASSERT_TRUE(load(address));
  ASSERT_TRUE(completes([&] { view.reload(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:CannotConnect", "Completed", "Starting",
                                              "Failed:CannotConnect", "Completed"}));
}

TEST_F(WebViewTest, RefreshRaisesTheNavigationEventsAgain) {
  ASSERT_TRUE(load(url("/page")));
  events.clear();
  ASSERT_TRUE(completes([&] { view.reload(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Content", "Completed"}));
  EXPECT_EQ(view.uri(), url("/page"));
}

// --- Requests on the wire ------------------------------------------------------------------------

TEST_F(WebViewTest, RequestMessageGoesOutWithItsUserAgentAndHeadersOnlyOnce) {
  const std::string phone = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:70.0) Gecko/20100101 Firefox/70.0";
  ASSERT_TRUE(completes([&] {
    view.load({"GET", url("/echo"), {{"User-Agent", phone}, {"X-Velunar-Check", "42"}}});
  }));
  const auto sent = http.lastFor("/echo");
  EXPECT_EQ(sent.headers.count("user-agent") ? sent.headers.at("user-agent") : "", phone);
  EXPECT_EQ(sent.headers.count("x-velunar-check") ? sent.headers.at("x-velunar-check") : "", "42");

  // The view's own user agent is back for the next navigation.
  ASSERT_TRUE(load(url("/page")));
  const auto next = http.lastFor("/page");
  ASSERT_TRUE(next.headers.count("user-agent"));
  EXPECT_NE(next.headers.at("user-agent"), phone);
  EXPECT_FALSE(next.headers.count("x-velunar-check"));
}

struct MalformedCase {
  const char* label;
  Velunar::PageRequest request;
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.label; }

class MalformedRequest : public WebViewTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedRequest, IsRefusedAtOnceWithoutNavigating) {
  const auto request = GetParam().request;
  EXPECT_THROW(view.load(request), std::invalid_argument);
  if (request.headers.empty() && request.method == "GET") {
    EXPECT_THROW(view.load(request.uri), std::invalid_argument);
  }
  EXPECT_TRUE(events.empty());
}

// Each row breaks one rule. In the last one the line break would end the X-A header and put a
// second header, X-B, on the wire.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedRequest,
    testing::Values(MalformedCase{"EmptyAddress", {"GET", "", {}}},
                    MalformedCase{"RelativeAddress", {"GET", "/page", {}}},
                    MalformedCase{"NoScheme", {"GET", "web.tandemo.app", {}}},
                    MalformedCase{"Post", {"POST", "http://127.0.0.1/", {}}},
                    MalformedCase{"HeaderNameWithSpace", {"GET", "http://127.0.0.1/", {{"User Agent", "x"}}}},
                    MalformedCase{"HeaderValueWithNewLine", {"GET", "http://127.0.0.1/", {{"X-A", "a\r\nX-B: b"}}}}),
    [](const auto& info) { return std::string(info.param.label); });

struct CookieCase {
  const char* label;
  bool withMessage;
  const char* host;  // host names without dots, as the service's test setups use
  const char* name;
};

void PrintTo(const CookieCase& c, std::ostream* out) { *out << c.label; }

class CookieBeforeNavigation : public WebViewTest, public testing::WithParamInterface<CookieCase> {};

TEST_P(CookieBeforeNavigation, TheVeryNextRequestCarriesTheCookie) {
  const auto& c = GetParam();
  Velunar::WebSession::setCookie({c.name, c.host, "/", "ngvZghal"});
  const std::string address = "http://" + std::string(c.host) + ":" + std::to_string(http.port()) + "/echo";
  ASSERT_TRUE(completes([&] {
    if (c.withMessage)
      view.load({"GET", address, {}});
    else
      view.load(address);
  }));
  const auto sent = http.lastFor("/echo");
  ASSERT_TRUE(sent.headers.count("cookie"));
  EXPECT_NE(sent.headers.at("cookie").find(std::string(c.name) + "=ngvZghal"), std::string::npos)
      << sent.headers.at("cookie");
}

// Each row has its own cookie name, so a cookie set by another row cannot make this one pass. Both
// ways of navigating are covered, as each must wait for the cookie.
INSTANTIATE_TEST_SUITE_P(Table, CookieBeforeNavigation,
                         testing::Values(CookieCase{"Navigate", false, "127.0.0.1", "fooName"},
                                         CookieCase{"RequestMessage", true, "127.0.0.1", "barName"},
                                         CookieCase{"Localhost", false, "localhost", "bazName"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WebViewTest, MalformedCookieIsRefused) {
  const Velunar::Cookie cookies[] = {
      {"", "127.0.0.1", "/", "v"}, {"a b", "127.0.0.1", "/", "v"}, {"a", "127.0.0.1", "/", "v;w"}, {"a", "", "/", "v"}};
  for (const auto& cookie : cookies)
    EXPECT_THROW(Velunar::WebSession::setCookie(cookie), std::invalid_argument) << cookie.name;
}

TEST_F(WebViewTest, ClearingRemovesCookiesStorageAndDatabases) {
  const std::string check =
      "(async () => { const dbs = await indexedDB.databases();"
      " return [document.cookie, String(localStorage.getItem('k')), dbs.length].join('|'); })()";
  ASSERT_TRUE(load(url("/page")));
  EXPECT_EQ(js("document.cookie = 'c=1; path=/; max-age=3600'; localStorage.setItem('k', 'v');"
               " new Promise((done, fail) => { const open = indexedDB.open('velunar-test', 1);"
               " open.onupgradeneeded = () => open.result.createObjectStore('s');"
               " open.onsuccess = () => { open.result.close(); done('stored'); }; open.onerror = fail; })"),
            "stored");
  ASSERT_TRUE(load(url("/page")));
  EXPECT_EQ(js(check), "c=1|v|1");

  std::optional<platform::AsyncResult<void>> cleared;
  WebView::clearWebsiteData([&](platform::AsyncResult<void> result) { cleared = std::move(result); });
  ASSERT_TRUE(waitFor([&] { return cleared.has_value(); }));
  EXPECT_NO_THROW(cleared->get());
  ASSERT_TRUE(load(url("/echo")));
  EXPECT_FALSE(http.lastFor("/echo").headers.count("cookie"));
  EXPECT_EQ(js(check), "|null|0");
}

}  // namespace
