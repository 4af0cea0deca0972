// The web view against loopback servers: script results, certificates,
// permissions, full screen, and the script and content events.
#include <filesystem>

#include "web_view_fixture.h"

using Velunar::WebView;
using webtest::HttpServer;
using webtest::WebViewTest;
using webtest::readFile;
using webtest::waitFor;

namespace {

// --- Script evaluation -----------------------------------------------------------------------------

struct ScriptCase {
  const char* script;
  const char* expected;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.script; }

// Takes only the parameter interface, because TestWithParam would bring in testing::Test a second
// time beside the fixture.
class ScriptResult : public WebViewTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptResult, IsTheLastValueAsText) {
  ASSERT_TRUE(load(url("/page")));
  EXPECT_EQ(js(GetParam().script), GetParam().expected);
}

// The result is the value of the last statement, so "var q = 3; q * 2" gives 6. Objects come back
// as JSON, undefined as empty text, and a promise as the value it settles to.
INSTANTIATE_TEST_SUITE_P(Table, ScriptResult,
                         testing::Values(ScriptCase{"1 + 1", "2"}, ScriptCase{"'a' + 'b'", "ab"},
                                         ScriptCase{"({x: 1, y: [true]})", R"({"x":1,"y":[true]})"},
                                         ScriptCase{"var q = 3; q * 2", "6"}, ScriptCase{"undefined", ""},
                                         ScriptCase{"Promise.resolve(5)", "5"},
                                         ScriptCase{"(async () => document.title)()", "page"},
                                         ScriptCase{"document.getElementById('p').textContent", "hello"}));

TEST_F(WebViewTest, PageThatForbidsEvalStillRunsScripts) {
  ASSERT_TRUE(load(url("/strict")));
  // rfind with position 0 can match only at the start, so 0 means that the text begins with the
  // prefix.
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
  // The certificate object comes first, since the server reads both files when it is built.
  HttpServer https(std::make_unique<httplib::SSLServer>(certificate.certificatePath.c_str(), certificate.keyPath.c_str()));
  const std::string port = std::to_string(https.port());

  // load() waits for Completed, which follows a failure as well; only the event list tells how the
  // navigation went.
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
  // Also becomes the end of the test's name, so it has to keep to letters and digits.
  const char* label;
  enum Answer { Allow, Deny, Leave } answer;
  const char* outcome;
};

void PrintTo(const PermissionCase& c, std::ostream* out) { *out << c.label; }

class PermissionAnswer : public WebViewTest, public testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionAnswer, ReachesThePage) {
  std::vector<std::pair<std::string, std::uint32_t>> seen;
  subscriptions += view.events().permissionRequested.subscribe([&](WebView, Velunar::PermissionRequest& request) {
    seen.emplace_back(request.uri(), request.id());
    if (GetParam().answer == PermissionCase::Allow) request.allow();
    if (GetParam().answer == PermissionCase::Deny) request.deny();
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

// A request left unanswered must look to the page just like a denied one.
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
  EXPECT_TRUE(view.containsFullScreenElement());
  EXPECT_FALSE(gtk_window_is_fullscreen(window));

  EXPECT_EQ(js("document.exitFullscreen().then(() => String(document.fullscreenElement))"), "null");
  ASSERT_TRUE(waitFor([&] { return count("FullScreen:off") == 1; }));
  EXPECT_FALSE(view.containsFullScreenElement());
}

// --- Script and content events -------------------------------------------------------------------

TEST_F(WebViewTest, NotifyMessageRaisesScriptNotify) {
  ASSERT_TRUE(load(url("/page")));
  // The trailing 0 gives the script a plain result in place of what postMessage() returns.
  js("window.webkit.messageHandlers.notify.postMessage('hello'); 0");
  EXPECT_TRUE(waitFor([&] { return count("ScriptNotify") == 1; }));
}

TEST_F(WebViewTest, BusyPageRaisesLongRunningScriptDetected) {
  ASSERT_TRUE(load(url("/page")));
  js("setTimeout(() => { for (;;) {} }, 0); 0");
  view.reload();  // a request the busy page cannot answer
  EXPECT_TRUE(waitFor([&] { return count("LongRunningScript") == 1; }, 60));
}

TEST_F(WebViewTest, UnviewableContentIsDownloadedUnderAFreshName) {
  const std::string downloads = std::string(g_get_home_dir()) + "/Downloads";
  std::filesystem::create_directories(downloads);
  // The taken name forces the download to choose another, and the old content shows later that
  // nothing was overwritten.
  std::ofstream(downloads + "/report.bin") << "keep me";

  ASSERT_TRUE(load(url("/files/report.bin")));
  EXPECT_EQ(events, (std::vector<std::string>{"Starting", "UnviewableContent", "Completed"}));
  // The download runs on after Completed. Until the file is there readFile() gives empty text, so
  // polling it is enough.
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
  EXPECT_EQ(view.uri(), page);
}

TEST_F(WebViewTest, PageCannotStartAProgramOnItsOwn) {
  // The page's own script sets the location while it loads. The event is still raised, but nothing
  // is launched, unlike the click made through js() in the test above.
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
  EXPECT_EQ(view.uri(), url("/page"));
}

}  // namespace
