#include "chrome/ContactLink.h"

#include "platform/Uri.h"

namespace Velunar {

const std::string ContactLink::Subject = "Tandemo client user request";
const std::string ContactLink::Body = "Hi Orvalis Apps, ";

std::string ContactLink::mailto(const std::string& address) {
  // The "@" stays as it is; anything else in the address that a URI cannot carry
  // as is ("+", "%", "#", ...) is encoded, as in the query values.
  const auto at = address.rfind('@');
  const std::string recipient = at == std::string::npos
                                    ? platform::Uri::escapeQueryValue(address)
                                    : platform::Uri::escapeQueryValue(address.substr(0, at)) + "@" +
                                          platform::Uri::escapeQueryValue(address.substr(at + 1));
  return "mailto:" + recipient + "?subject=" + platform::Uri::escapeQueryValue(Subject) +
         "&body=" + platform::Uri::escapeQueryValue(Body);
}

}  // namespace Velunar
