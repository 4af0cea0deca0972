#pragma once
#include <string>

namespace platform {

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
WebErrorStatus statusForHttpCode(unsigned code);

}  // namespace platform
