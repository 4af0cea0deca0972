#include <iostream>

#include "app/App.h"
#include "settings/BuildConfig.h"
#include "settings/Configuration.h"

int main(int argc, char** argv) {
  return platform::Application::run(
      Velunar::BuildConfig::applicationId, argc, argv, Velunar::commandLineOptions(),
      [](GVariantDict* options) {
        const Velunar::CommandLineResult parsed = Velunar::configure(options);
        if (parsed.configuration) {
          Velunar::Configuration::current() = *parsed.configuration;
          // A start at login that finds Velunar already running leaves it as it is.
          return parsed.configuration->background && platform::Application::runsElsewhere() ? 0 : -1;
        }
        (parsed.exitStatus == 0 ? std::cout : std::cerr) << parsed.output;
        return parsed.exitStatus;
      },
      [] { return std::make_unique<Velunar::App>(); });
}
