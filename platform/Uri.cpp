#include "platform/Uri.h"

#include <glib.h>

namespace platform {

std::optional<Uri> Uri::parse(const std::string& text) {
  GUri* parsed = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!parsed) return std::nullopt;
  Uri uri;
  if (const char* host = g_uri_get_host(parsed)) {
    char* lower = g_ascii_strdown(host, -1);
    uri.host_ = lower;
    uri.hostIsIpAddress_ = g_hostname_is_ip_address(host);
    g_free(lower);
  }
  uri.port_ = g_uri_get_port(parsed);
  g_uri_unref(parsed);
  return uri;
}

std::string Uri::escapeQueryValue(const std::string& text) {
  // No reserved characters are exempt: "a&b" becomes "a%26b".
  char* escaped = g_uri_escape_string(text.c_str(), nullptr, FALSE);
  std::string result = escaped;
  g_free(escaped);
  return result;
}

}  // namespace platform
