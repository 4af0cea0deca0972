#pragma once
#include <optional>
#include <string>

namespace platform {

// An absolute address, parsed by the platform's address parser.
class Uri {
 public:
  // Empty when the text is not an absolute address.
  static std::optional<Uri> parse(const std::string& text);
  // Percent-encodes a text for use in a query value.
  static std::string escapeQueryValue(const std::string& text);

  // Lower-cased; user info and port are not part of it.
  const std::string& Host() const { return host_; }
  int Port() const { return port_; }
  // The host is a literal IPv4 or IPv6 address, not a name.
  bool hostIsIpAddress() const { return hostIsIpAddress_; }

 private:
  std::string host_;
  int port_ = -1;
  bool hostIsIpAddress_ = false;
};

}  // namespace platform
