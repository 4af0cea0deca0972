#include "settings/Configuration.h"

#include <glib/gstdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/Certificate.h"
#include "platform/DeviceChassis.h"
#include "platform/Text.h"
#include "settings/BuildConfig.h"

namespace Velunar {
namespace {

const GOptionEntry options[] = {
    {"service-host", 0, 0, G_OPTION_ARG_STRING, nullptr, "host of the service's web client", "HOST[:PORT]"},
    {"contact-email", 0, 0, G_OPTION_ARG_STRING, nullptr, "address of the contact link", "ADDRESS"},
    {"device-family", 0, 0, G_OPTION_ARG_STRING, nullptr, "take the phone or the desktop road (default: detect)",
     "phone|desktop"},
    {"service-certificate", 0, 0, G_OPTION_ARG_FILENAME, nullptr,
     "trust the certificate in this PEM file for the service host alone, for self-hosted and test services", "FILE"},
    {"background", 0, 0, G_OPTION_ARG_NONE, nullptr,
     "start without showing the window; the web client loads and notifies, and the next launch shows it", nullptr},
    {"version", 0, 0, G_OPTION_ARG_NONE, nullptr, "show the version and exit", nullptr},
    {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr},
};

bool isValidHost(const std::string& value) {
  if (value.empty()) return false;
  std::string host = value;
  if (auto colon = value.rfind(':'); colon != std::string::npos) {
    const std::string port = value.substr(colon + 1);
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit) || std::stoi(port) == 0 ||
        std::stoi(port) > 65535)
      return false;
    host = value.substr(0, colon);
  }
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  return std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

bool isValidEmail(const std::string& value) {
  const auto at = value.find('@');
  return at != std::string::npos && at > 0 && at + 1 < value.size() && value.find('@', at + 1) == std::string::npos &&
         std::none_of(value.begin(), value.end(),
                      [](unsigned char c) { return std::isspace(c) || c == '?' || c == '&'; });
}

// The PEM text of a certificate file; nothing for anything else (missing, not a regular
// file, too large for a certificate, not a certificate).
std::optional<std::string> readCertificateFile(const std::string& path) {
  constexpr goffset largest = 1 << 20;
  GStatBuf info;
  g_autofree gchar* text = nullptr;
  gsize length = 0;
  // Checked first: reading a FIFO or a device could wait for ever.
  if (g_stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > largest ||
      !g_file_get_contents(path.c_str(), &text, &length, nullptr))
    return std::nullopt;
  std::string pem(text, length);
  if (!platform::isCertificate(pem)) return std::nullopt;
  return pem;
}

CommandLineResult refuse(const std::string& message) {
  return CommandLineResult{std::nullopt, "velunar: " + message + "\nTry 'velunar --help'.\n", 2};
}

}  // namespace

Configuration& Configuration::current() {
  // Built at the first call; callers share this one object and can change it through the
  // reference.
  static Configuration configuration{.serviceHost = BuildConfig::defaultServiceHost,
                                     .contactEmail = BuildConfig::defaultContactEmail};
  return configuration;
}

bool Configuration::onPhone() const {
  switch (deviceFamily) {
    case DeviceFamilyOverride::Phone: return true;
    case DeviceFamilyOverride::Desktop: return false;
    case DeviceFamilyOverride::Detect: break;
  }
  return platform::isHandset();
}

std::string Configuration::serviceHostName() const {
  // Without a colon, rfind gives npos and substr keeps the whole text. "Example.org:8443" becomes
  // "example.org".
  return platform::lowerCase(serviceHost.substr(0, serviceHost.rfind(':')));
}

const GOptionEntry* commandLineOptions() { return options; }

CommandLineResult configure(GVariantDict* given) {
  if (g_variant_dict_contains(given, "version"))
    return CommandLineResult{std::nullopt, std::string("velunar ") + BuildConfig::versionText + "\n", 0};
  Configuration configuration{.serviceHost = BuildConfig::defaultServiceHost,
                              .contactEmail = BuildConfig::defaultContactEmail};
  const char* value = nullptr;
  if (g_variant_dict_lookup(given, "service-host", "&s", &value)) {
    if (!isValidHost(value)) return refuse("invalid service host '" + std::string(value) + "'");
    configuration.serviceHost = value;
  }
  if (g_variant_dict_lookup(given, "contact-email", "&s", &value)) {
    if (!isValidEmail(value)) return refuse("invalid contact address '" + std::string(value) + "'");
    configuration.contactEmail = value;
  }
  if (g_variant_dict_lookup(given, "device-family", "&s", &value)) {
    if (std::string_view(value) == "phone")
      configuration.deviceFamily = DeviceFamilyOverride::Phone;
    else if (std::string_view(value) == "desktop")
      configuration.deviceFamily = DeviceFamilyOverride::Desktop;
    else
      return refuse("invalid device family '" + std::string(value) + "' (phone or desktop)");
  }
  if (g_variant_dict_lookup(given, "service-certificate", "^&ay", &value)) {
    const auto pem = readCertificateFile(value);
    if (!pem) return refuse("no certificate (PEM) can be read from '" + std::string(value) + "'");
    configuration.serviceCertificate = *pem;
  }
  configuration.background = g_variant_dict_contains(given, "background");
  return CommandLineResult{configuration, "", 0};
}

}  // namespace Velunar
