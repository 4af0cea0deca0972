#pragma once
#include <string>
#include <string_view>

namespace Velunar {

// Why a navigation failed, named as the web view's users know the statuses.
enum class WebErrorStatus {
  Unknown,
  CertificateCommonNameIsIncorrect,
  CertificateExpired,
  CertificateContainsErrors,
  CertificateRevoked,
  CertificateIsInvalid,
  ServerUnreachable,
  Timeout,
  ErrorHttpInvalidServerResponse,
  ConnectionAborted,
  ConnectionReset,
  Disconnected,
  HttpToHttpsOnRedirection,
  HttpsToHttpOnRedirection,
  CannotConnect,
  HostNameNotResolved,
  OperationCanceled,
  RedirectFailed,
  UnexpectedStatusCode,
  UnexpectedRedirection,
  UnexpectedClientError,
  UnexpectedServerError,
  MultipleChoices,
  MovedPermanently,
  Found,
  SeeOther,
  NotModified,
  UseProxy,
  TemporaryRedirect,
  BadRequest,
  Unauthorized,
  PaymentRequired,
  Forbidden,
  NotFound,
  MethodNotAllowed,
  NotAcceptable,
  ProxyAuthenticationRequired,
  RequestTimeout,
  Conflict,
  Gone,
  LengthRequired,
  PreconditionFailed,
  RequestEntityTooLarge,
  RequestUriTooLong,
  UnsupportedMediaType,
  RequestedRangeNotSatisfiable,
  ExpectationFailed,
  InternalServerError,
  NotImplemented,
  BadGateway,
  ServiceUnavailable,
  GatewayTimeout,
  HttpVersionNotSupported,
  WebProcessTerminated,
};

std::string toString(WebErrorStatus status);
// 3xx/4xx/5xx codes without a name of their own give UnexpectedRedirection,
// UnexpectedClientError and UnexpectedServerError; anything else UnexpectedStatusCode.
WebErrorStatus statusForHttpCode(unsigned code);
// A failed load as the engine reports it: the error's domain name (the GQuark
// string, e.g. "g-io-error-quark"), its code, for certificate failures the
// GTlsCertificateFlags found (0 otherwise), and whether the load had been
// redirected (the engine's own redirect checks fail without a domain).
WebErrorStatus statusForNetworkError(std::string_view domain, int code, unsigned tlsFlags, bool redirected);

}  // namespace Velunar
