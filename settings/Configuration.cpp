/*
 * Turns the program's arguments into a Configuration, or into text and an exit status when the
 * application should not start. parseCommandLine starts from the build's defaults, checks each
 * value before storing it and returns at the first argument it refuses. It does not touch
 * Configuration::current(), so putting the parsed result there is left to the caller.
 */
#include "settings/Configuration.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/Certificate.h"
#include "platform/Text.h"
#include "settings/BuildConfig.h"

namespace Velunar {
namespace {

constexpr std::string_view usage =
    "Usage: velunar [OPTION...]\n"
    "\n"
    "  --service-host=HOST[:PORT]      host of the service's web client\n"
    "  --contact-email=ADDRESS         address of the contact link\n"
    "  --device-family=phone|desktop   take the phone or the desktop road (default: detect)\n"
    "  --service-certificate=FILE      trust the certificate in this PEM file for the service host\n"
    "                                  alone, for self-hosted and test services\n"
    "  --help                          show this help and exit\n"
    "  --version                       show the version and exit\n";

// Splits at the last colon, so "a:b:80" leaves "a:b" as the host, which the character check then
// refuses; bracketed IPv6 addresses are refused the same way.
bool isValidHost(const std::string& value) {
  if (value.empty()) return false;
  std::string host = value;
  if (auto colon = value.rfind(':'); colon != std::string::npos) {
    const std::string port = value.substr(colon + 1);
    // The length test comes before std::stoi so that it sees at most five digits and cannot
    // overflow: "99999" converts and fails the range, "123456" is never converted.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit) || std::stoi(port) == 0 ||
        std::stoi(port) > 65535)
      return false;
    host = value.substr(0, colon);
  }
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  return std::all_of(host.begin(), host.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

// Needs exactly one '@' with text on both sides. '?' and '&' are refused because in a link they
// start and separate query parameters.
bool isValidEmail(const std::string& value) {
  const auto at = value.find('@');
  return at != std::string::npos && at > 0 && at + 1 < value.size() && value.find('@', at + 1) == std::string::npos &&
         std::none_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) || c == '?' || c == '&'; });
}

// The PEM text of a certificate file; nothing for anything else (missing, not a regular
// file, too large for a certificate, not a certificate).
std::optional<std::string> readCertificateFile(const std::string& path) {
  constexpr std::uintmax_t largest = 1 << 20;
  std::error_code error;
  // Tested before opening, since opening a FIFO could block.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  // The size is checked before reading, so a wrong path to a huge file is not loaded into memory.
  if (error || size > largest) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), {});
  // A failed open sets the fail bit without end-of-file, so it is caught here.
  if (!file.good() && !file.eof()) return std::nullopt;
  if (!platform::isCertificate(text)) return std::nullopt;
  return text;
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

std::string Configuration::serviceHostName() const {
  // Without a colon, rfind gives npos and substr keeps the whole text. "Example.org:8443" becomes
  // "example.org".
  return platform::lowerCase(serviceHost.substr(0, serviceHost.rfind(':')));
}

CommandLineResult parseCommandLine(int argc, const char* const* argv) {
  Configuration configuration{.serviceHost = BuildConfig::defaultServiceHost,
                              .contactEmail = BuildConfig::defaultContactEmail};
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Only the first '=' splits, so a value may contain more of them. Without one, name is the
    // whole argument and the options that need a value do not match.
    const auto equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
    // Compared with the whole argument, so "--help=x" is an unknown option. Arguments are taken in
    // order: an invalid one before --help is reported instead of the help.
    if (argument == "--help") return CommandLineResult{std::nullopt, std::string(usage), 0};
    if (argument == "--version") return CommandLineResult{std::nullopt, std::string("velunar ") + BuildConfig::versionText + "\n", 0};
    if (name == "--service-host" && equals != std::string::npos) {
      if (!isValidHost(value)) return refuse("invalid service host '" + value + "'");
      // A repeated option overwrites the earlier value, so the last one counts.
      configuration.serviceHost = value;
    } else if (name == "--contact-email" && equals != std::string::npos) {
      if (!isValidEmail(value)) return refuse("invalid contact address '" + value + "'");
      configuration.contactEmail = value;
    } else if (name == "--device-family" && equals != std::string::npos) {
      if (value == "phone") configuration.deviceFamily = DeviceFamilyOverride::Phone;
      else if (value == "desktop") configuration.deviceFamily = DeviceFamilyOverride::Desktop;
      else return refuse("invalid device family '" + value + "' (phone or desktop)");
    } else if (name == "--service-certificate" && equals != std::string::npos) {
      const auto pem = readCertificateFile(value);
      if (!pem) return refuse("no certificate (PEM) can be read from '" + value + "'");
      configuration.serviceCertificate = *pem;
    } else {
      return refuse("unknown option '" + argument + "'");
    }
  }
  return CommandLineResult{configuration, "", 0};
}

}  // namespace Velunar
