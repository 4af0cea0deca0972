/*
 * Runs command lines through parseCommandLine and checks its three outcomes: a configuration to
 * start with, a refusal with status 2, and an information request with status 0. The last two both
 * leave the configuration empty, so exitStatus tells them apart and output holds the text to show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Configuration.h"

using Velunar::DeviceFamilyOverride;
using Velunar::parseCommandLine;

namespace {
// parseCommandLine expects the layout of main's arguments, so the program name goes in front. The
// vector is taken by value, which lets each caller pass just its options.
Velunar::CommandLineResult parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "velunar");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}
}  // namespace

TEST(CommandLine, AcceptsEachOption) {
  auto result = parse({"--service-host=127.0.0.1:8443", "--contact-email=me@example.org", "--device-family=phone"});
  // Everything below dereferences the configuration, so a refusal must end the test here.
  ASSERT_TRUE(result.configuration);
  EXPECT_EQ(result.configuration->serviceHost, "127.0.0.1:8443");
  EXPECT_EQ(result.configuration->serviceHostName(), "127.0.0.1");
  EXPECT_EQ(result.configuration->contactEmail, "me@example.org");
  EXPECT_EQ(result.configuration->deviceFamily, DeviceFamilyOverride::Phone);
  EXPECT_EQ(parse({"--device-family=desktop"}).configuration->deviceFamily, DeviceFamilyOverride::Desktop);
  // Without options the device family is left to detection.
  EXPECT_EQ(parse({}).configuration->deviceFamily, DeviceFamilyOverride::Detect);
}

// serviceHostName gives the lower-case form, so it can be compared directly with another
// lower-case name.
TEST(CommandLine, HostNameIsComparedWithoutPortAndCase) {
  EXPECT_EQ(parse({"--service-host=Web.Example.ORG"}).configuration->serviceHostName(), "web.example.org");
}

TEST(CommandLine, RefusesBadInputWithStatusTwo) {
  // Ports must be plain numbers from 1 to 65535, which rules out 0, 70000 and "12ab". A scheme, a
  // path or a blank in the host is refused, and so is an option lacking its value.
  const std::vector<std::vector<const char*>> refused = {
      {"--unknown"},
      {"--service-host="},
      {"--service-host=host:0"},
      {"--service-host=host:70000"},
      {"--service-host=host:12ab"},
      {"--service-host=http://host"},
      {"--service-host=ho st"},
      {"--service-host=evil.test/path"},
      {"--contact-email=nobody"},
      {"--contact-email=a@b@c"},
      {"--contact-email=me@example.org?cc=x"},
      {"--device-family=tablet"},
      {"--device-family"},
  };
  for (const auto& arguments : refused) {
    auto result = parse(arguments);
    EXPECT_FALSE(result.configuration) << arguments[0];
    EXPECT_EQ(result.exitStatus, 2) << arguments[0];
    // The message must carry the program's name as its prefix; its wording is left open.
    EXPECT_NE(result.output.find("velunar:"), std::string::npos) << arguments[0];
  }
}

TEST(CommandLine, HelpAndVersionStopWithStatusZero) {
  for (const char* option : {"--help", "--version"}) {
    auto result = parse({option});
    EXPECT_FALSE(result.configuration);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_FALSE(result.output.empty());
  }
}
