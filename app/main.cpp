/*
 * Makes the parsed command line the process-wide configuration before the platform builds the App,
 * which reads it at launch; without a configuration, it prints the parser's text and returns its
 * status.
 */
#include <iostream>

#include "settings/BuildConfig.h"
#include "app/App.h"
#include "settings/Configuration.h"

int main(int argc, char** argv) {
  const Velunar::CommandLineResult parsed = Velunar::parseCommandLine(argc, argv);
  if (!parsed.configuration) {
    (parsed.exitStatus == 0 ? std::cout : std::cerr) << parsed.output;
    return parsed.exitStatus;
  }
  Velunar::Configuration::current() = *parsed.configuration;
  return platform::Application::Start(Velunar::BuildConfig::applicationId,
                                      [] { return std::make_unique<Velunar::App>(); });
}
