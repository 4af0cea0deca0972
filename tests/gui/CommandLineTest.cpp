// The command line as a user types it: what the program prints and the status it ends with.
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "settings/BuildConfig.h"

namespace {

struct Ended {
  int status = -1;
  std::string output;
  std::string errors;
};

Ended run(std::vector<std::string> options) {
  std::vector<char*> argv{const_cast<char*>(VELUNAR_APP_BINARY)};
  for (std::string& option : options) argv.push_back(option.data());
  argv.push_back(nullptr);
  char* output = nullptr;
  char* errors = nullptr;
  int wait = 0;
  Ended result;
  if (g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, &output, &errors, &wait, nullptr)) {
    result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    result.output = output;
    result.errors = errors;
  }
  g_free(output);
  g_free(errors);
  return result;
}

struct CommandLineCase {
  const char* name;
  std::vector<std::string> options;
  int status;
  std::vector<std::string> printed;  // on standard output
  std::string complaint;             // on standard error, among what else goes there
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, PrintsAndEndsAsExpected) {
  const CommandLineCase& c = GetParam();
  const Ended result = run(c.options);
  EXPECT_EQ(result.status, c.status) << result.errors;
  for (const std::string& text : c.printed) EXPECT_NE(result.output.find(text), std::string::npos) << result.output;
  if (c.printed.empty()) {
    EXPECT_EQ(result.output, "");
  }
  EXPECT_NE(result.errors.find(c.complaint), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    testing::Values(
        CommandLineCase{"Help",
                        {"--help"},
                        0,
                        {"--service-host=HOST[:PORT]", "--contact-email=ADDRESS", "--device-family=phone|desktop",
                         "--service-certificate=FILE", "--background", "--version"},
                        ""},
        CommandLineCase{"Version", {"--version"}, 0, {std::string("velunar ") + Velunar::BuildConfig::versionText + "\n"}, ""},
        CommandLineCase{"BadValue", {"--service-host=ho st"}, 2, {}, "velunar: invalid service host 'ho st'\nTry 'velunar --help'.\n"},
        CommandLineCase{"BadDeviceFamily", {"--device-family=tablet"}, 2, {}, "velunar: invalid device family 'tablet'"},
        CommandLineCase{"MissingCertificate", {"--service-certificate=/proc/no-such.pem"}, 2, {}, "no-such.pem"},
        CommandLineCase{"UnknownOption", {"--unknown"}, 1, {}, "--unknown"},
        CommandLineCase{"MissingValue", {"--device-family"}, 1, {}, "--device-family"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
