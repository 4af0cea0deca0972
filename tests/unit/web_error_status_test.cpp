#include "web/WebErrorStatus.h"

#include <gtest/gtest.h>

#include <set>

using Velunar::WebErrorStatus;

namespace {

// One row of the table: the domain and code identify the error, and the TLS flags add detail for
// certificate failures.
struct NetworkErrorCase {
  const char* domain;
  int code;
  unsigned tlsFlags;
  WebErrorStatus expected;
  // Kept last with a default, so rows that do not concern redirects can leave it out.
  bool redirected = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failing row would be printed as raw bytes.
void PrintTo(const NetworkErrorCase& c, std::ostream* out) {
  *out << c.domain << "/" << c.code << "/flags " << c.tlsFlags << (c.redirected ? "/redirected" : "");
}

class NetworkErrorMapping : public testing::TestWithParam<NetworkErrorCase> {};

TEST_P(NetworkErrorMapping, GivesTheStatusUsersKnow) {
  const auto& c = GetParam();
  EXPECT_EQ(toString(Velunar::statusForNetworkError(c.domain, c.code, c.tlsFlags, c.redirected)), toString(c.expected))
      << c.domain << " " << c.code << " flags " << c.tlsFlags << " redirected " << c.redirected;
}

// The flags are combined bits: 0x3 is 0x1 with 0x2, 0x9 is 0x1 with 0x8, and 0x11 is 0x1 with
// 0x10. Flags of 0 still give an invalid certificate, because the domain alone says that TLS
// failed. The redirect mark decides only when the domain says nothing: the last row is marked as
// redirected, yet its known code 39 still gives CannotConnect.
INSTANTIATE_TEST_SUITE_P(
    Table, NetworkErrorMapping,
    testing::Values(
        NetworkErrorCase{"g-io-error-quark", 39, 0, WebErrorStatus::CannotConnect},
        NetworkErrorCase{"g-resolver-error-quark", 0, 0, WebErrorStatus::HostNameNotResolved},
        NetworkErrorCase{"g-io-error-quark", 44, 0, WebErrorStatus::ConnectionReset},
        NetworkErrorCase{"g-io-error-quark", 34, 0, WebErrorStatus::ConnectionAborted},
        NetworkErrorCase{"soup-session-error-quark", 0, 0, WebErrorStatus::ErrorHttpInvalidServerResponse},
        NetworkErrorCase{"soup-session-error-quark", 2, 0, WebErrorStatus::RedirectFailed},
        NetworkErrorCase{"WebKitPolicyError", 103, 0, WebErrorStatus::RedirectFailed},
        NetworkErrorCase{"WebKitNetworkError", 302, 0, WebErrorStatus::OperationCanceled},
        NetworkErrorCase{"g-io-error-quark", 24, 0, WebErrorStatus::Timeout},
        NetworkErrorCase{"g-io-error-quark", 37, 0, WebErrorStatus::ServerUnreachable},
        NetworkErrorCase{"g-io-error-quark", 38, 0, WebErrorStatus::Disconnected},
        // Certificate flags: the specific bit wins over "unknown authority".
        NetworkErrorCase{"g-tls-error-quark", 2, 0x1, WebErrorStatus::CertificateIsInvalid},
        NetworkErrorCase{"g-tls-error-quark", 2, 0x3, WebErrorStatus::CertificateCommonNameIsIncorrect},
        NetworkErrorCase{"g-tls-error-quark", 2, 0x9, WebErrorStatus::CertificateExpired},
        NetworkErrorCase{"g-tls-error-quark", 2, 0x5, WebErrorStatus::CertificateExpired},
        NetworkErrorCase{"g-tls-error-quark", 2, 0x11, WebErrorStatus::CertificateRevoked},
        NetworkErrorCase{"g-tls-error-quark", 2, 0x20, WebErrorStatus::CertificateIsInvalid},  // INSECURE
        NetworkErrorCase{"g-tls-error-quark", 2, 0x40, WebErrorStatus::CertificateIsInvalid},  // GENERIC_ERROR
        NetworkErrorCase{"g-tls-error-quark", 2, 0, WebErrorStatus::CertificateIsInvalid},
        // Same code, other domain: codes are only meaningful within their domain.
        NetworkErrorCase{"WebKitNetworkError", 39, 0, WebErrorStatus::Unknown},
        NetworkErrorCase{"g-io-error-quark", 302, 0, WebErrorStatus::Unknown},
        NetworkErrorCase{"WebKitPolicyError", 101, 0, WebErrorStatus::Unknown},
        NetworkErrorCase{"", 0, 0, WebErrorStatus::Unknown},
        // The engine's redirect checks ("cannot follow more than 20 redirections") carry no domain.
        NetworkErrorCase{"", 0, 0, WebErrorStatus::RedirectFailed, true},
        NetworkErrorCase{"g-io-error-quark", 39, 0, WebErrorStatus::CannotConnect, true}));

struct HttpCase {
  unsigned code;
  WebErrorStatus expected;
};

// Shows the bare code as the parameter of a failing row.
void PrintTo(const HttpCase& c, std::ostream* out) { *out << c.code; }

class HttpCodeMapping : public testing::TestWithParam<HttpCase> {};

TEST_P(HttpCodeMapping, NamesTheCodeOrItsClass) {
  EXPECT_EQ(toString(Velunar::statusForHttpCode(GetParam().code)), toString(GetParam().expected))
      << GetParam().code;
}

// 418 and 429 have no status of their own and become the unexpected client error, as 599 does for
// servers. 307 has its own while 308 falls back to the redirect class. 200, 600 and 0 belong to no
// error class and share the last fallback.
INSTANTIATE_TEST_SUITE_P(
    Table, HttpCodeMapping,
    testing::Values(HttpCase{400, WebErrorStatus::BadRequest}, HttpCase{401, WebErrorStatus::Unauthorized},
                    HttpCase{403, WebErrorStatus::Forbidden}, HttpCase{404, WebErrorStatus::NotFound},
                    HttpCase{408, WebErrorStatus::RequestTimeout}, HttpCase{417, WebErrorStatus::ExpectationFailed},
                    HttpCase{500, WebErrorStatus::InternalServerError}, HttpCase{502, WebErrorStatus::BadGateway},
                    HttpCase{503, WebErrorStatus::ServiceUnavailable}, HttpCase{504, WebErrorStatus::GatewayTimeout},
                    HttpCase{505, WebErrorStatus::HttpVersionNotSupported},
                    HttpCase{307, WebErrorStatus::TemporaryRedirect},
                    HttpCase{308, WebErrorStatus::UnexpectedRedirection},
                    HttpCase{418, WebErrorStatus::UnexpectedClientError},
                    HttpCase{429, WebErrorStatus::UnexpectedClientError},
                    HttpCase{599, WebErrorStatus::UnexpectedServerError},
                    HttpCase{200, WebErrorStatus::UnexpectedStatusCode},
                    HttpCase{600, WebErrorStatus::UnexpectedStatusCode},
                    HttpCase{0, WebErrorStatus::UnexpectedStatusCode}));

// The text must match the identifier letter for letter, so renaming an enumerator means changing
// its string too.
TEST(WebErrorStatusName, IsTheEnumeratorsIdentifier) {
  EXPECT_EQ(toString(WebErrorStatus::Unknown), "Unknown");
  EXPECT_EQ(toString(WebErrorStatus::CannotConnect), "CannotConnect");
  EXPECT_EQ(toString(WebErrorStatus::ErrorHttpInvalidServerResponse), "ErrorHttpInvalidServerResponse");
  EXPECT_EQ(toString(WebErrorStatus::WebProcessTerminated), "WebProcessTerminated");
}

TEST(WebErrorStatusName, EveryEnumeratorHasItsOwnName) {
  std::set<std::string> names;
  // The loop relies on values that run from 0 without gaps and on this enumerator being the last.
  // One added after it would not be checked until this line is changed.
  const int last = static_cast<int>(WebErrorStatus::WebProcessTerminated);
  for (int i = 0; i <= last; ++i) names.insert(toString(static_cast<WebErrorStatus>(i)));
  // The set keeps one copy of equal names, so two enumerators sharing a name make it smaller than
  // last + 1.
  EXPECT_EQ(names.size(), static_cast<size_t>(last + 1));
}

}  // namespace
