#pragma once
#include <glib.h>

#include <optional>
#include <string>

namespace Velunar {

enum class DeviceFamilyOverride { Detect, Phone, Desktop };

// What the command line configures; defaults come from the build.
struct Configuration {
  std::string serviceHost;   // host name, optionally with ":port"
  std::string contactEmail;
  DeviceFamilyOverride deviceFamily = DeviceFamilyOverride::Detect;
  std::string serviceCertificate{};  // PEM text trusted for the service host alone; empty: none
  // Started without showing the window (at login); the next launch shows it.
  bool background = false;

  static Configuration& current();
  // The host name alone, without a port, lower-cased.
  std::string serviceHostName() const;
  // True on a phone, or when the command line asks for the phone road.
  bool onPhone() const;
};

struct CommandLineResult {
  std::optional<Configuration> configuration;  // set when the application should start
  std::string output;                           // text for stdout (help, version) or stderr (error)
  int exitStatus = 0;
};

// The command line's options, for the application to parse (GApplication's
// main options: --help lists them).
const GOptionEntry* commandLineOptions();
// What the parsed options ask for (GApplication's "handle-local-options"):
// start with a configuration, or stop with a text and a status.
CommandLineResult configure(GVariantDict* options);

}  // namespace Velunar
