#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "web/ServiceSite.h"

namespace {

// Whether the engine, matching the site's patterns as it does (any of them,
// ignoring case), keeps `address` as the top-level page.
bool kept(const std::string& serviceHost, const std::string& address) {
  for (const auto& pattern : Velunar::ServiceSite(serviceHost).addressPatterns())
    if (std::regex_search(address, std::regex(pattern, std::regex::ECMAScript | std::regex::icase))) return true;
  return false;
}

struct Case {
  const char* serviceHost;
  const char* address;  // as the engine normalizes it
  bool kept;
};

TEST(ServiceSite, KeepsOnlyTheServiceHostAndPort) {
  const Case cases[] = {
      {"127.0.0.1:8080", "http://127.0.0.1:8080/", true},
      {"127.0.0.1:8080", "https://127.0.0.1:8080/login?next=/", true},
      {"127.0.0.1:8080", "http://127.0.0.1:8081/", false},
      {"127.0.0.1:8080", "http://127.0.0.1/", false},
      {"127.0.0.1:8080", "http://127.0.0.2:8080/", false},
      {"127.0.0.1:8080", "http://127.0.0.1:8080@127.0.0.2:8080/", false},
      {"127.0.0.1:8080", "http://127.0.0.1@127.0.0.2:8080/", false},
      {"127.0.0.1:8080", "http://[::ffff:127.0.0.1]:8080/", false},
      {"127.0.0.1:8080", "http://[::ffff:7f00:2]:8080/", false},
      {"127.0.0.1:8080", "http://localhost:8080/", false},
      {"127.0.0.1:8080", "http://x.127.0.0.1:8080/", false},
      {"127.0.0.1:8080", "http://127.0.0.1.evil.test:8080/", false},
      {"127.0.0.1:8080", "http://127.0.0.10:8080/", false},
      {"127.0.0.1:8080", "ftp://127.0.0.1:8080/", false},
      {"127.0.0.1:8080", "http://evil.test/?http://127.0.0.1:8080/", false},
      {"web.example.org", "https://web.example.org/", true},
      {"web.example.org", "http://web.example.org/chat", true},
      {"web.example.org", "https://media.web.example.org/", true},
      {"web.example.org", "https://a.b.web.example.org/x", true},
      {"web.example.org", "https://web.example.org:8443/", false},
      {"web.example.org", "https://evilweb.example.org/", false},
      {"web.example.org", "https://web.example.org.evil.test/", false},
      {"web.example.org", "https://user@web.example.org/", false},
      {"web.example.org", "https://web.example.org@evil.test/", false},
      {"web.example.org", "https://media.web.example.org@evil.test/", false},
      {"web.example.org", "https://evil.test/.web.example.org/", false},
      {"web.example.org", "https://evil.test#.web.example.org/", false},
      {"web.example.org", "https://webXexample.org/", false},
      {"Web.Example.ORG:8443", "https://web.example.org:8443/", true},
      {"Web.Example.ORG:8443", "https://web.example.org/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(kept(c.serviceHost, c.address), c.kept) << c.serviceHost << " " << c.address;
}

}  // namespace
