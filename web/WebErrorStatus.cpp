#include "web/WebErrorStatus.h"

#include <array>
#include <string_view>
#include <utility>

namespace Velunar {
namespace {

constexpr std::array<std::pair<unsigned, WebErrorStatus>, 31> kHttpCodes{{
    {300, WebErrorStatus::MultipleChoices},
    {301, WebErrorStatus::MovedPermanently},
    {302, WebErrorStatus::Found},
    {303, WebErrorStatus::SeeOther},
    {304, WebErrorStatus::NotModified},
    {305, WebErrorStatus::UseProxy},
    {307, WebErrorStatus::TemporaryRedirect},
    {400, WebErrorStatus::BadRequest},
    {401, WebErrorStatus::Unauthorized},
    {402, WebErrorStatus::PaymentRequired},
    {403, WebErrorStatus::Forbidden},
    {404, WebErrorStatus::NotFound},
    {405, WebErrorStatus::MethodNotAllowed},
    {406, WebErrorStatus::NotAcceptable},
    {407, WebErrorStatus::ProxyAuthenticationRequired},
    {408, WebErrorStatus::RequestTimeout},
    {409, WebErrorStatus::Conflict},
    {410, WebErrorStatus::Gone},
    {411, WebErrorStatus::LengthRequired},
    {412, WebErrorStatus::PreconditionFailed},
    {413, WebErrorStatus::RequestEntityTooLarge},
    {414, WebErrorStatus::RequestUriTooLong},
    {415, WebErrorStatus::UnsupportedMediaType},
    {416, WebErrorStatus::RequestedRangeNotSatisfiable},
    {417, WebErrorStatus::ExpectationFailed},
    {500, WebErrorStatus::InternalServerError},
    {501, WebErrorStatus::NotImplemented},
    {502, WebErrorStatus::BadGateway},
    {503, WebErrorStatus::ServiceUnavailable},
    {504, WebErrorStatus::GatewayTimeout},
    {505, WebErrorStatus::HttpVersionNotSupported},
}};

struct ErrorCode {
  std::string_view domain;
  int code;
  WebErrorStatus status;
};

// Error domains and codes as the engine reports them (GLib, libsoup, WebKit).
constexpr std::array<ErrorCode, 12> kErrorCodes{{
    {"g-io-error-quark", 39, WebErrorStatus::CannotConnect},                          // CONNECTION_REFUSED
    {"g-io-error-quark", 44, WebErrorStatus::ConnectionReset},                        // CONNECTION_CLOSED
    {"g-io-error-quark", 34, WebErrorStatus::ConnectionAborted},                      // PARTIAL_INPUT
    {"g-io-error-quark", 24, WebErrorStatus::Timeout},                                // TIMED_OUT
    {"g-io-error-quark", 37, WebErrorStatus::ServerUnreachable},                      // HOST_UNREACHABLE
    {"g-io-error-quark", 38, WebErrorStatus::Disconnected},                           // NETWORK_UNREACHABLE
    {"g-resolver-error-quark", 0, WebErrorStatus::HostNameNotResolved},               // NOT_FOUND
    {"soup-session-error-quark", 0, WebErrorStatus::ErrorHttpInvalidServerResponse},  // PARSING
    {"soup-session-error-quark", 2, WebErrorStatus::RedirectFailed},                  // TOO_MANY_REDIRECTS
    {"WebKitPolicyError", 103, WebErrorStatus::RedirectFailed},      // CANNOT_SHOW_URI after a redirect
    {"WebKitNetworkError", 302, WebErrorStatus::OperationCanceled},  // CANCELLED
    {"g-tls-error-quark", 2, WebErrorStatus::CertificateIsInvalid},  // BAD_CERTIFICATE without flags
}};

// GTlsCertificateFlags bits.
constexpr unsigned kTlsUnknownCa = 1, kTlsBadIdentity = 2, kTlsNotActivated = 4, kTlsExpired = 8, kTlsRevoked = 16;

}  // namespace

std::string toString(WebErrorStatus status) {
  switch (status) {
#define VELUNAR_NAME(name)   \
  case WebErrorStatus::name: \
    return #name;
    VELUNAR_WEB_ERROR_STATUSES(VELUNAR_NAME)
#undef VELUNAR_NAME
  }
  return "Unknown";
}

WebErrorStatus statusForHttpCode(unsigned code) {
  for (const auto& [known, status] : kHttpCodes)
    if (known == code) return status;
  if (code >= 300 && code < 400) return WebErrorStatus::UnexpectedRedirection;
  if (code >= 400 && code < 500) return WebErrorStatus::UnexpectedClientError;
  if (code >= 500 && code < 600) return WebErrorStatus::UnexpectedServerError;
  return WebErrorStatus::UnexpectedStatusCode;
}

WebErrorStatus statusForNetworkError(std::string_view domain, int code, unsigned tlsFlags, bool redirected) {
  // Flags combine (an expired self-signed certificate is UNKNOWN_CA | EXPIRED):
  // the specific findings say more than "not trusted".
  if (tlsFlags != 0) {
    if (tlsFlags & kTlsBadIdentity) return WebErrorStatus::CertificateCommonNameIsIncorrect;
    if (tlsFlags & (kTlsExpired | kTlsNotActivated)) return WebErrorStatus::CertificateExpired;
    if (tlsFlags & kTlsRevoked) return WebErrorStatus::CertificateRevoked;
    return WebErrorStatus::CertificateIsInvalid;
  }
  for (const auto& entry : kErrorCodes)
    if (entry.domain == domain && entry.code == code) return entry.status;
  // Too many redirections, or a redirection to a refused address.
  if (domain.empty() && redirected) return WebErrorStatus::RedirectFailed;
  return WebErrorStatus::Unknown;
}

}  // namespace Velunar
