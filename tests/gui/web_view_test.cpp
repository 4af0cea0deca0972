// The web view surface against loopback servers: navigation events and their
// failures, requests on the wire, cookies, site data, permissions, full screen
// and the script and content events. Each test runs in its own process.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/Dispatch.h"
#include "platform/WebSession.h"
#include "platform/WebView.h"
#include "TestHome.h"
#include "web_test_servers.h"

using platform::WebErrorStatus;
using platform::WebView;
using webtest::HttpServer;
using webtest::RawServer;

namespace {

std::vector<std::string> launchedUris;

constexpr char kLayout[] = R"(<interface>
  <object class="GtkWindow" id="window">
    <property name="default-width">800</property>
    <property name="default-height">600</property>
    <child><object class="WebKitWebView" id="TandemoWebView"/></child>
  </object>
</interface>)";

bool waitFor(const std::function<bool()>& done, int seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  const guint tick = g_timeout_add(20, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  while (!done() && std::chrono::steady_clock::now() < deadline) g_main_context_iteration(nullptr, TRUE);
  g_source_remove(tick);
  return done();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// A window from a layout, as the application builds it, with every event of
// the view written to `events`.
class WebViewTest : public testing::Test {
 protected:
  // Everything the engine writes goes below a fresh home, set before the
  // toolkit starts; mail links and new windows are recorded, not launched.
  static void SetUpTestSuite() {
    home = std::make_unique<TestHome>();
    gtk_init();
    WebView::registerType();
    WebView::setUseMockCaptureDevices(true);
    WebView::setExternalUriLauncher([](const std::string& uri) { launchedUris.push_back(uri); });
    platform::setUnhandledExceptionHandler([](platform::UnhandledExceptionEventArgs& args) {
      ADD_FAILURE() << "a handler threw";
      args.Handled = true;
    });
  }

  static void TearDownTestSuite() {
    platform::setUnhandledExceptionHandler(nullptr);
    WebView::setExternalUriLauncher(nullptr);
    WebView::setUseMockCaptureDevices(false);
    home.reset();
  }

  void SetUp() override {
    launchedUris.clear();
    builder = gtk_builder_new_from_string(kLayout, -1);
    window = GTK_WINDOW(gtk_builder_get_object(builder, "window"));
    view = WebView(GTK_WIDGET(gtk_builder_get_object(builder, "TandemoWebView")));
    gtk_window_present(window);
    auto log = [this](std::string name) { return [this, name](WebView) { events.push_back(name); }; };
    view.onNavigationStarting(log("Starting"));
    view.onContentLoading(log("Content"));
    view.onNavigationCompleted(log("Completed"));
    view.onNavigationFailed([this](WebView, WebErrorStatus status) { events.push_back("Failed:" + toString(status)); });
    view.onScriptNotify(log("ScriptNotify"));
    view.onLongRunningScriptDetected(log("LongRunningScript"));
    view.onUnviewableContentIdentified(log("UnviewableContent"));
    view.onUnsupportedUriSchemeIdentified(log("UnsupportedScheme"));
    view.onContainsFullScreenElementChanged(
        [this](WebView sender) { events.push_back(sender.ContainsFullScreenElement() ? "FullScreen:on" : "FullScreen:off"); });
  }

  void TearDown() override {
    gtk_window_destroy(window);
    g_object_unref(builder);
  }

  std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(http.port()) + path; }

  int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

  // Starts a navigation and waits until it has completed.
  bool completes(const std::function<void()>& navigate) {
    const int before = count("Completed");
    navigate();
    return waitFor([&] { return count("Completed") > before; });
  }

  bool load(const std::string& address) {
    return completes([&] { view.Navigate(address); });
  }

  // The script's result, or "error: <message>".
  std::string js(const std::string& script) {
    std::optional<std::string> answer;
    view.evaluateJavaScript(script, [&](bool ok, std::string result) { answer = ok ? result : "error: " + result; });
    waitFor([&] { return answer.has_value(); });
    return answer.value_or("no answer");
  }

  static inline std::unique_ptr<TestHome> home;
  HttpServer http;
  GtkBuilder* builder = nullptr;
  GtkWindow* window = nullptr;
  WebView view;
  std::vector<std::string> events;
};

// --- Which session the views use ---------------------------------------------------------------

TEST_F(WebViewTest, LayoutViewUsesTheApplicationSessionUnderTheDataFolder) {
  WebKitNetworkSession* session = webkit_web_view_get_network_session(WEBKIT_WEB_VIEW(view.widget()));
  EXPECT_EQ(session, platform::WebSession::get());
  EXPECT_NE(session, webkit_network_session_get_default());
  WebKitWebsiteDataManager* data = webkit_network_session_get_website_data_manager(session);
  EXPECT_EQ(std::string(webkit_website_data_manager_get_base_data_directory(data)),
            std::string(g_get_user_data_dir()) + "/velunar/web");
  EXPECT_EQ(std::string(webkit_website_data_manager_get_base_cache_directory(data)),
            std::string(g_get_user_cache_dir()) + "/velunar/web");

  GtkWidget* fromCode = webkit_web_view_new();
  g_object_ref_sink(fromCode);
  EXPECT_EQ(webkit_web_view_get_network_session(WEBKIT_WEB_VIEW(fromCode)), session);
  g_object_unref(fromCode);
}

// --- Navigation events and failures ------------------------------------------------------------

struct NavigationCase {
  const char* label;
  enum Target { Path, Refused, Reset, NoAnswer, Garbage } target;
  const char* path;
  std::vector<std::string> expected;
};

void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.label; }

class NavigationOutcome : public WebViewTest, public testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationOutcome, RaisesStartingThenFailureThenCompleted) {
  const auto& c = GetParam();
  std::unique_ptr<RawServer> raw;
  std::string address;
  switch (c.target) {
    case NavigationCase::Path:
      address = url(c.path);
      break;
    case NavigationCase::Refused:
      address = "http://127.0.0.1:" + std::to_string(webtest::closedPort()) + "/";
      break;
    default:
      raw = std::make_unique<RawServer>(c.target == NavigationCase::Reset      ? RawServer::Behaviour::Reset
                                        : c.target == NavigationCase::NoAnswer ? RawServer::Behaviour::CloseWithoutAnswer
                                                                               : RawServer::Behaviour::Garbage);
      address = "http://127.0.0.1:" + std::to_string(raw->port()) + "/";
  }
  ASSERT_TRUE(load(address));
  EXPECT_EQ(events, c.expected);
}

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
        NavigationCase{"Reset", NavigationCase::Reset, "", {"Starting", "Failed:ConnectionReset", "Completed"}},
        NavigationCase{"ClosedWithoutAnswer", NavigationCase::NoAnswer, "",
                       {"Starting", "Failed:ConnectionAborted", "Completed"}},
        NavigationCase{"NotHttp", NavigationCase::Garbage, "",
                       {"Starting", "Failed:ErrorHttpInvalidServerResponse", "Completed"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WebViewTest, ErrorStatusPageStillShowsTheServersContent) {
  ASSERT_TRUE(load(url("/status/404")));
  EXPECT_EQ(js("document.getElementById('p').textContent"), "server page 404");
  EXPECT_EQ(view.Source(), url("/status/404"));
}

TEST_F(WebViewTest, ServerThatNeverAnswersTimesOut) {
  WebView::setNavigationTimeout(1500);
  ASSERT_TRUE(load(url("/hang")));
  WebView::setNavigationTimeout(30000);
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:Timeout", "Completed"}));
}

TEST_F(WebViewTest, SupersededNavigationIsCompletedBeforeTheNextStarts) {
  view.Navigate(url("/hang"));
  ASSERT_TRUE(waitFor([&] { return count("Starting") == 1; }));
  view.Navigate(url("/page"));
  ASSERT_TRUE(waitFor([&] { return count("Completed") == 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:OperationCanceled", "Completed", "Starting",
                                              "Content", "Completed"}));
}

TEST_F(WebViewTest, CrashedPageEndsItsNavigationAndRefreshRecovers) {
  ASSERT_TRUE(load(url("/page")));
  events.clear();
  view.Navigate(url("/hang"));
  ASSERT_TRUE(waitFor([&] { return count("Starting") == 1; }));
  webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(view.widget()));
  ASSERT_TRUE(waitFor([&] { return count("Completed") == 1; }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:WebProcessTerminated", "Completed"}));
  ASSERT_TRUE(completes([&] { view.Refresh(); }));
  EXPECT_EQ(count("Starting"), count("Completed"));
}

TEST_F(WebViewTest, RefreshAfterAFailureTriesTheFailedRequestAgain) {
  const std::string phone = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:70.0) Gecko/20100101 Firefox/70.0";
  WebView::setNavigationTimeout(1500);
  ASSERT_TRUE(completes([&] { view.NavigateWithHttpRequestMessage({"GET", url("/hang-once"), {{"User-Agent", phone}}}); }));
  WebView::setNavigationTimeout(30000);
  ASSERT_TRUE(completes([&] { view.Refresh(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:Timeout", "Completed", "Starting", "Content",
                                              "Completed"}));
  EXPECT_EQ(view.Source(), url("/hang-once"));
  const auto retry = http.lastFor("/hang-once");
  EXPECT_EQ(retry.headers.count("user-agent") ? retry.headers.at("user-agent") : "", phone);
}

TEST_F(WebViewTest, RefreshOfAnAddressNothingAnswersFailsAgain) {
  const std::string address = "http://127.0.0.1:" + std::to_string(webtest::closedPort()) + "/";
  ASSERT_TRUE(load(address));
  ASSERT_TRUE(completes([&] { view.Refresh(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:CannotConnect", "Completed", "Starting",
                                              "Failed:CannotConnect", "Completed"}));
}

TEST_F(WebViewTest, RefreshRaisesTheNavigationEventsAgain) {
  ASSERT_TRUE(load(url("/page")));
  events.clear();
  ASSERT_TRUE(completes([&] { view.Refresh(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Content", "Completed"}));
  EXPECT_EQ(view.Source(), url("/page"));
}

// --- Requests on the wire ------------------------------------------------------------------------

TEST_F(WebViewTest, RequestMessageGoesOutWithItsUserAgentAndHeadersOnlyOnce) {
  const std::string phone = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:70.0) Gecko/20100101 Firefox/70.0";
  ASSERT_TRUE(completes([&] {
    view.NavigateWithHttpRequestMessage({"GET", url("/echo"), {{"User-Agent", phone}, {"X-Velunar-Check", "42"}}});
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
  platform::HttpRequestMessage request;
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.label; }

class MalformedRequest : public WebViewTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedRequest, IsRefusedAtOnceWithoutNavigating) {
  const auto request = GetParam().request;
  EXPECT_THROW(view.NavigateWithHttpRequestMessage(request), std::invalid_argument);
  if (request.Headers.empty() && request.Method == "GET") {
    EXPECT_THROW(view.Navigate(request.RequestUri), std::invalid_argument);
  }
  EXPECT_TRUE(events.empty());
}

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
  platform::CookieManager::SetCookie({c.name, c.host, "/", "ngvZghal"}, false);
  const std::string address = "http://" + std::string(c.host) + ":" + std::to_string(http.port()) + "/echo";
  ASSERT_TRUE(completes([&] {
    if (c.withMessage)
      view.NavigateWithHttpRequestMessage({"GET", address, {}});
    else
      view.Navigate(address);
  }));
  const auto sent = http.lastFor("/echo");
  ASSERT_TRUE(sent.headers.count("cookie"));
  EXPECT_NE(sent.headers.at("cookie").find(std::string(c.name) + "=ngvZghal"), std::string::npos)
      << sent.headers.at("cookie");
}

INSTANTIATE_TEST_SUITE_P(Table, CookieBeforeNavigation,
                         testing::Values(CookieCase{"Navigate", false, "127.0.0.1", "fooName"},
                                         CookieCase{"RequestMessage", true, "127.0.0.1", "barName"},
                                         CookieCase{"Localhost", false, "localhost", "bazName"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WebViewTest, MalformedCookieIsRefused) {
  const platform::HttpCookie cookies[] = {
      {"", "127.0.0.1", "/", "v"}, {"a b", "127.0.0.1", "/", "v"}, {"a", "127.0.0.1", "/", "v;w"}, {"a", "", "/", "v"}};
  for (const auto& cookie : cookies)
    EXPECT_THROW(platform::CookieManager::SetCookie(cookie, false), std::invalid_argument) << cookie.Name;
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

  bool cleared = false;
  WebView::ClearTemporaryWebDataAsync([&] { cleared = true; });
  ASSERT_TRUE(waitFor([&] { return cleared; }));
  ASSERT_TRUE(load(url("/echo")));
  EXPECT_FALSE(http.lastFor("/echo").headers.count("cookie"));
  EXPECT_EQ(js(check), "|null|0");
}

// --- Script evaluation -----------------------------------------------------------------------------

struct ScriptCase {
  const char* script;
  const char* expected;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.script; }

class ScriptResult : public WebViewTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptResult, IsTheLastValueAsText) {
  ASSERT_TRUE(load(url("/page")));
  EXPECT_EQ(js(GetParam().script), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptResult,
                         testing::Values(ScriptCase{"1 + 1", "2"}, ScriptCase{"'a' + 'b'", "ab"},
                                         ScriptCase{"({x: 1, y: [true]})", R"({"x":1,"y":[true]})"},
                                         ScriptCase{"var q = 3; q * 2", "6"}, ScriptCase{"undefined", ""},
                                         ScriptCase{"Promise.resolve(5)", "5"},
                                         ScriptCase{"(async () => document.title)()", "page"},
                                         ScriptCase{"document.getElementById('p').textContent", "hello"}));

TEST_F(WebViewTest, PageThatForbidsEvalStillRunsScripts) {
  ASSERT_TRUE(load(url("/strict")));
  EXPECT_EQ(js("eval('1')").rfind("error: ", 0), 0u);  // the page's own scripts may not eval
  EXPECT_EQ(js("document.title + (1 + 1)"), "strict2");
}

TEST_F(WebViewTest, ScriptErrorIsReportedNotThrown) {
  ASSERT_TRUE(load(url("/page")));
  const std::string result = js("throw new Error('boom')");
  EXPECT_EQ(result.rfind("error: ", 0), 0u) << result;
  EXPECT_NE(result.find("boom"), std::string::npos) << result;
}

// --- Certificates ----------------------------------------------------------------------------------

TEST_F(WebViewTest, CertificateIsTrustedForItsHostOnly) {
  webtest::SelfSignedCertificate certificate(home->path());
  HttpServer https(std::make_unique<httplib::SSLServer>(certificate.certificatePath.c_str(), certificate.keyPath.c_str()));
  const std::string port = std::to_string(https.port());

  ASSERT_TRUE(load("https://127.0.0.1:" + port + "/page"));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:CertificateIsInvalid", "Completed"}));

  WebView::allowCertificateForHost(certificate.certificatePem, "127.0.0.1");
  events.clear();
  ASSERT_TRUE(load("https://127.0.0.1:" + port + "/page"));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Content", "Completed"}));

  events.clear();
  ASSERT_TRUE(load("https://localhost:" + port + "/page"));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "Failed:CertificateCommonNameIsIncorrect", "Completed"}));
}

TEST_F(WebViewTest, UnreadableCertificateIsRefused) {
  EXPECT_THROW(WebView::allowCertificateForHost("not a certificate", "127.0.0.1"), std::invalid_argument);
}

// --- Permissions -----------------------------------------------------------------------------------

struct PermissionCase {
  const char* label;
  enum Answer { Allow, Deny, Leave } answer;
  const char* outcome;
};

void PrintTo(const PermissionCase& c, std::ostream* out) { *out << c.label; }

class PermissionAnswer : public WebViewTest, public testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionAnswer, ReachesThePage) {
  std::vector<std::pair<std::string, std::uint32_t>> seen;
  view.onPermissionRequested([&](WebView, platform::PermissionRequest& request) {
    seen.emplace_back(request.Uri(), request.Id());
    if (GetParam().answer == PermissionCase::Allow) request.Allow();
    if (GetParam().answer == PermissionCase::Deny) request.Deny();
  });
  ASSERT_TRUE(load(url("/page")));
  auto ask = [](const std::string& kind) {
    return "navigator.mediaDevices.getUserMedia({" + kind + ": true}).then(() => 'granted', e => e.name)";
  };
  EXPECT_EQ(js(ask("audio")), GetParam().outcome);
  EXPECT_EQ(js(ask("video")), GetParam().outcome);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(url("/page"), std::uint32_t{1}));
  EXPECT_EQ(seen[1], std::make_pair(url("/page"), std::uint32_t{2}));
}

INSTANTIATE_TEST_SUITE_P(Table, PermissionAnswer,
                         testing::Values(PermissionCase{"Allowed", PermissionCase::Allow, "granted"},
                                         PermissionCase{"Denied", PermissionCase::Deny, "NotAllowedError"},
                                         PermissionCase{"Unanswered", PermissionCase::Leave, "NotAllowedError"}),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Full screen -----------------------------------------------------------------------------------

TEST_F(WebViewTest, FullScreenElementIsTrackedAndTheWindowLeftAlone) {
  ASSERT_TRUE(load(url("/page")));
  EXPECT_EQ(js("document.getElementById('p').requestFullscreen().then(() => document.fullscreenElement.id)"), "p");
  ASSERT_TRUE(waitFor([&] { return count("FullScreen:on") == 1; }));
  EXPECT_TRUE(view.ContainsFullScreenElement());
  EXPECT_FALSE(gtk_window_is_fullscreen(window));

  EXPECT_EQ(js("document.exitFullscreen().then(() => String(document.fullscreenElement))"), "null");
  ASSERT_TRUE(waitFor([&] { return count("FullScreen:off") == 1; }));
  EXPECT_FALSE(view.ContainsFullScreenElement());
}

// --- Script and content events -------------------------------------------------------------------

TEST_F(WebViewTest, NotifyMessageRaisesScriptNotify) {
  ASSERT_TRUE(load(url("/page")));
  js("window.webkit.messageHandlers.notify.postMessage('hello'); 0");
  EXPECT_TRUE(waitFor([&] { return count("ScriptNotify") == 1; }));
}

TEST_F(WebViewTest, BusyPageRaisesLongRunningScriptDetected) {
  ASSERT_TRUE(load(url("/page")));
  js("setTimeout(() => { for (;;) {} }, 0); 0");
  view.Refresh();  // a request the busy page cannot answer
  EXPECT_TRUE(waitFor([&] { return count("LongRunningScript") == 1; }, 60));
}

TEST_F(WebViewTest, UnviewableContentIsDownloadedUnderAFreshName) {
  const std::string downloads = std::string(g_get_home_dir()) + "/Downloads";
  std::filesystem::create_directories(downloads);
  std::ofstream(downloads + "/report.bin") << "keep me";

  ASSERT_TRUE(load(url("/files/report.bin")));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "UnviewableContent", "Completed"}));
  EXPECT_TRUE(waitFor([&] { return readFile(downloads + "/report (1).bin") == "payload"; }));
  EXPECT_EQ(readFile(downloads + "/report.bin"), "keep me");
}

TEST_F(WebViewTest, MailLinkGoesToTheDesktopAndTheViewStays) {
  const std::string page = url("/html?body=%3Ca%20id%3Dm%20href%3D%22mailto%3Aa%40example.org%22%3Em%3C%2Fa%3E");
  ASSERT_TRUE(load(page));
  events.clear();
  js("document.getElementById('m').click(); 0");
  ASSERT_TRUE(waitFor([&] { return count("UnsupportedScheme") == 1; }));
  EXPECT_EQ(launchedUris, std::vector<std::string>{"mailto:a@example.org"});
  EXPECT_EQ(count("Starting"), count("Completed"));
  EXPECT_EQ(view.Source(), page);
}

TEST_F(WebViewTest, PageCannotStartAProgramOnItsOwn) {
  ASSERT_TRUE(load(url("/html?body=%3Cscript%3Elocation%3D%22tel%3A123%22%3C%2Fscript%3E")));
  ASSERT_TRUE(waitFor([&] { return count("UnsupportedScheme") == 1; }));
  EXPECT_TRUE(launchedUris.empty());
}

TEST_F(WebViewTest, NewWindowOpensInTheBrowserOnlyForWebAddresses) {
  ASSERT_TRUE(load(url("/page")));
  events.clear();
  js("const a = document.createElement('a'); a.href = '/echo?link'; a.target = '_blank';"
     " document.body.appendChild(a); a.click(); 0");
  ASSERT_TRUE(waitFor([&] { return launchedUris.size() == 1; }));
  EXPECT_EQ(js("String(window.open('about:blank'))"), "null");
  EXPECT_EQ(js("String(window.open('" + url("/echo?open") + "'))"), "null");
  EXPECT_EQ(launchedUris, (std::vector<std::string>{url("/echo?link"), url("/echo?open")}));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(view.Source(), url("/page"));
}

}  // namespace
