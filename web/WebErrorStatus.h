#pragma once
#include <string>
#include <string_view>

namespace Velunar {

// Why a navigation failed, named as the web view's users know the statuses.
// One list gives both the enumerators and their names, so the two cannot drift.
#define VELUNAR_WEB_ERROR_STATUSES(X) \
  X(Unknown)                          \
  X(CertificateCommonNameIsIncorrect) \
  X(CertificateExpired)               \
  X(CertificateRevoked)               \
  X(CertificateIsInvalid)             \
  X(ServerUnreachable)                \
  X(Timeout)                          \
  X(ErrorHttpInvalidServerResponse)   \
  X(ConnectionAborted)                \
  X(ConnectionReset)                  \
  X(Disconnected)                     \
  X(CannotConnect)                    \
  X(HostNameNotResolved)              \
  X(OperationCanceled)                \
  X(RedirectFailed)                   \
  X(UnexpectedStatusCode)             \
  X(UnexpectedRedirection)            \
  X(UnexpectedClientError)            \
  X(UnexpectedServerError)            \
  X(MultipleChoices)                  \
  X(MovedPermanently)                 \
  X(Found)                            \
  X(SeeOther)                         \
  X(NotModified)                      \
  X(UseProxy)                         \
  X(TemporaryRedirect)                \
  X(BadRequest)                       \
  X(Unauthorized)                     \
  X(PaymentRequired)                  \
  X(Forbidden)                        \
  X(NotFound)                         \
  X(MethodNotAllowed)                 \
  X(NotAcceptable)                    \
  X(ProxyAuthenticationRequired)      \
  X(RequestTimeout)                   \
  X(Conflict)                         \
  X(Gone)                             \
  X(LengthRequired)                   \
  X(PreconditionFailed)               \
  X(RequestEntityTooLarge)            \
  X(RequestUriTooLong)                \
  X(UnsupportedMediaType)             \
  X(RequestedRangeNotSatisfiable)     \
  X(ExpectationFailed)                \
  X(InternalServerError)              \
  X(NotImplemented)                   \
  X(BadGateway)                       \
  X(ServiceUnavailable)               \
  X(GatewayTimeout)                   \
  X(HttpVersionNotSupported)          \
  X(WebProcessTerminated)

enum class WebErrorStatus {
#define VELUNAR_ENUMERATOR(name) name,
  VELUNAR_WEB_ERROR_STATUSES(VELUNAR_ENUMERATOR)
#undef VELUNAR_ENUMERATOR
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
