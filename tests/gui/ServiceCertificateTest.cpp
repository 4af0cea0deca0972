// --service-certificate trusts one certificate for the service host alone: the phone road
// reaches an HTTPS service with a self-made certificate; anything else is still refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "AppProcess.h"
#include "AppSession.h"
#include "DemoService.h"
#include "TestHome.h"
#include "support/MainLoop.h"
#include "web_test_servers.h"

using Velunar::DeviceFamilyOverride;

namespace {

const std::string firefoxUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:70.0) Gecko/20100101 Firefox/70.0";

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The HTTPS demo service, its certificate written into a folder of the test.
struct HttpsDemo {
  explicit HttpsDemo(const std::string& folder)
      : certificatePath(folder + "/service.pem"), service({"--https", "--cert-out=" + certificatePath}) {}
  std::string certificatePath;
  DemoService service;
};

// The application in this process on the phone road, trusting this certificate for the service host.
std::unique_ptr<AppSession> phoneTrusting(const std::string& serviceHost, const std::string& pem) {
  return std::make_unique<AppSession>(
      serviceHost, LaunchOptions{.family = DeviceFamilyOverride::Phone,
                                 .beforeLaunch = [&] { Velunar::Configuration::current().serviceCertificate = pem; }});
}

bool showsError(AppSession& session, const std::string& text) {
  Velunar::MainPage* page = nullptr;
  return session.waitUntil([&] {
    page = session.page<Velunar::MainPage>();
    return page && page->ErrorTextInfo->get_text().raw() == text;
  });
}

}  // namespace

TEST(ServiceCertificate, PhoneRoadReachesTheHttpsDemoWithTheFirefoxUserAgent) {
  TestHome home;
  HttpsDemo demo(home.path());
  AppProcess app(demo.service.hostAndPort(),
                 {"--device-family=phone", "--service-certificate=" + demo.certificatePath});
  ASSERT_TRUE(app.started());
  ASSERT_TRUE(platform::iterateUntil([&] { return !demo.service.pageRequests().empty(); }, std::chrono::seconds(60)))
      << "the page was never asked for";
  const std::string request = demo.service.pageRequests().front();
  EXPECT_NE(request.find("\"User-Agent\":\"" + firefoxUserAgent + "\""), std::string::npos) << request;
}

TEST(ServiceCertificate, AnotherCertificateForTheServiceHostIsRefused) {
  TestHome folder;
  HttpsDemo demo(folder.path());
  webtest::SelfSignedCertificate other(folder.path());
  auto session = phoneTrusting(demo.service.hostAndPort(), other.certificatePem);
  EXPECT_TRUE(showsError(*session, "Error: CertificateIsInvalid"));
  EXPECT_TRUE(demo.service.pageRequests().empty());
}

TEST(ServiceCertificate, TheSameCertificateForAnotherHostIsRefused) {
  TestHome folder;
  HttpsDemo demo(folder.path());
  auto session = phoneTrusting(demo.service.hostAndPort(), fileText(demo.certificatePath));
  Velunar::MainPage* page = session->waitForLoadedMainPage();
  ASSERT_TRUE(page);
  ASSERT_FALSE(page->NavigationErrorContainer->get_visible())
      << "the service host itself is trusted";
  // The certificate also names "localhost"; trusted for 127.0.0.1 only, it is refused there.
  // The window's page never leaves the service host, so the page itself asks both hosts.
  const std::string port = std::to_string(demo.service.port());
  const auto fetched = [&](const std::string& host) {
    return AppSession::evaluate(page->TandemoWebView, "fetch('https://" + host + ":" + port +
                                                          "/', {mode: 'no-cors'}).then(() => 'loaded', () => 'refused')");
  };
  EXPECT_EQ(fetched("127.0.0.1"), "loaded");
  EXPECT_EQ(fetched("localhost"), "refused");
}
