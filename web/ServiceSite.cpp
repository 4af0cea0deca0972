#include "web/ServiceSite.h"

#include <stdexcept>
#include <string_view>

#include "platform/Uri.h"

namespace Velunar {
namespace {

// A host is matched as itself: every character the pattern language gives a meaning is escaped.
std::string escaped(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (std::string_view(".*+?^$()[]{}|\\").find(c) != std::string_view::npos) result += '\\';
    result += c;
  }
  return result;
}

}  // namespace

ServiceSite::ServiceSite(const std::string& hostAndPort) {
  const auto address = platform::Uri::parse("http://" + hostAndPort + "/");
  if (!address || address->Host().empty()) throw std::invalid_argument("not a host: " + hostAndPort);
  host_ = address->Host();
  if (address->Port() > 0) port_ = address->Port();
  // An address such as 127.0.0.1 has no subdomains.
  hasSubdomains_ = !address->hostIsIpAddress();
}

std::vector<std::string> ServiceSite::addressPatterns() const {
  // The host and port end where the path starts: "host:port@other/" is other.
  const std::string tail = escaped(host_) + (port_ ? ":" + std::to_string(*port_) : "") + "/";
  std::vector<std::string> patterns{"^https?://" + tail};
  if (hasSubdomains_) patterns.push_back("^https?://[^/?#@:]+\\." + tail);
  return patterns;
}

}  // namespace Velunar
