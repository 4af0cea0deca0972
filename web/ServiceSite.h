#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Velunar {

// Where the window's top-level page may be: the service host at its port,
// over http or https, and that host's subdomains. Anything else a page
// navigates to belongs in the user's browser.
class ServiceSite {
 public:
  // From "HOST[:PORT]" as the command line gives it.
  explicit ServiceSite(const std::string& hostAndPort);

  // Patterns (ECMAScript, anchored) for the engine's normalized form of
  // every address of the site: host lower-cased, the scheme's own port
  // dropped, a "/" right after the host and port. User info never matches.
  std::vector<std::string> addressPatterns() const;

 private:
  std::string host_;
  std::optional<int> port_;  // none: the scheme's own
  bool hasSubdomains_ = false;
};

}  // namespace Velunar
