#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "../TempFolder.h"
#include "settings/Configuration.h"

using Velunar::DeviceFamilyOverride;

namespace {
// The options as the application hands them over once parsed: "--name=value"
// becomes name -> value, a file name as bytes, and "--name" alone name -> true.
Velunar::CommandLineResult parse(std::vector<std::string> arguments) {
  GVariantDict* options = g_variant_dict_new(nullptr);
  for (const std::string& argument : arguments) {
    const auto equals = argument.find('=');
    const std::string name = argument.substr(2, equals - 2);
    const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
    g_variant_dict_insert_value(options, name.c_str(),
                                equals == std::string::npos        ? g_variant_new_boolean(TRUE)
                                : name == "service-certificate" ? g_variant_new_bytestring(value.c_str())
                                                                  : g_variant_new_string(value.c_str()));
  }
  Velunar::CommandLineResult result = Velunar::configure(options);
  g_variant_dict_unref(options);
  return result;
}
}  // namespace

TEST(CommandLine, AcceptsEachOption) {
  auto result = parse({"--service-host=127.0.0.1:8443", "--contact-email=me@example.org", "--device-family=phone"});
  ASSERT_TRUE(result.configuration);
  EXPECT_EQ(result.configuration->serviceHost, "127.0.0.1:8443");
  EXPECT_EQ(result.configuration->serviceHostName(), "127.0.0.1");
  EXPECT_EQ(result.configuration->contactEmail, "me@example.org");
  EXPECT_EQ(result.configuration->deviceFamily, DeviceFamilyOverride::Phone);
  EXPECT_EQ(parse({"--device-family=desktop"}).configuration->deviceFamily, DeviceFamilyOverride::Desktop);
  EXPECT_EQ(parse({}).configuration->deviceFamily, DeviceFamilyOverride::Detect);
  EXPECT_TRUE(parse({"--background"}).configuration->background);
  EXPECT_FALSE(parse({}).configuration->background);
}

TEST(CommandLine, HostNameIsComparedWithoutPortAndCase) {
  EXPECT_EQ(parse({"--service-host=Web.Example.ORG"}).configuration->serviceHostName(), "web.example.org");
}

TEST(CommandLine, RefusesBadInputWithStatusTwo) {
  // Unknown options and missing values are the command line parser's (CommandLine process tests).
  const std::vector<std::vector<std::string>> refused = {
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
  };
  for (const auto& arguments : refused) {
    auto result = parse(arguments);
    EXPECT_FALSE(result.configuration) << arguments[0];
    EXPECT_EQ(result.exitStatus, 2) << arguments[0];
    EXPECT_NE(result.output.find("velunar:"), std::string::npos) << arguments[0];
  }
}

TEST(CommandLine, VersionStopsWithStatusZero) {
  auto result = parse({"--version"});
  EXPECT_FALSE(result.configuration);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_FALSE(result.output.empty());
}

TEST(CommandLine, ServiceCertificateIsReadFromAPemFileOrRefused) {
  // Any certificate will do: the text is only read here.
  const std::string pem =
      "-----BEGIN CERTIFICATE-----\n"
      "MIIBfTCCASOgAwIBAgIUUXrU5RemayR5c7rTYs9DfrF0FXgwCgYIKoZIzj0EAwIw\n"
      "FDESMBAGA1UEAwwJMTI3LjAuMC4xMB4XDTI2MTIxNzAwMjIzNFoXDTI2MTIxODAw\n"
      "MjIzNFowFDESMBAGA1UEAwwJMTI3LjAuMC4xMFkwEwYHKoZIzj0CAQYIKoZIzj0D\n"
      "AQcDQgAExR7rPilE+TKNTbHaz3Kg2l9bDaSqTURxoErJu20dMIcUt0J+PViVv4U2\n"
      "+aCfVB8DdCNuZD64LHEYl3shy8tzD6NTMFEwHQYDVR0OBBYEFPxG1xZ1593B2kya\n"
      "g4hJ17Ac6VI5MB8GA1UdIwQYMBaAFPxG1xZ1593B2kyag4hJ17Ac6VI5MA8GA1Ud\n"
      "EwEB/wQFMAMBAf8wCgYIKoZIzj0EAwIDSAAwRQIgVTTZK+vjCFUULzPNPTV/Jp5n\n"
      "FgveocTKlWqJCQTx+DYCIQCDYs25w0aU1f+xe1GsaeVLZiHW0MKCQIF8Yz8PJUFo\n"
      "1A==\n"
      "-----END CERTIFICATE-----\n";
  TempFolder folder;
  const std::string certificate = folder.path() + "/service.pem";
  std::ofstream(certificate) << pem;
  const std::string option = "--service-certificate=" + certificate;
  auto accepted = parse({option});
  ASSERT_TRUE(accepted.configuration);
  EXPECT_EQ(accepted.configuration->serviceCertificate, pem);
  EXPECT_TRUE(parse({}).configuration->serviceCertificate.empty()) << "nothing is trusted unless asked";

  std::ofstream(folder.path() + "/empty.pem");
  std::ofstream(folder.path() + "/text.pem") << "not a certificate\n";
  std::ofstream(folder.path() + "/cut.pem") << pem.substr(0, pem.size() / 2);
  std::filesystem::create_directory(folder.path() + "/folder.pem");
  for (const std::string name : {"missing.pem", "empty.pem", "text.pem", "cut.pem", "folder.pem"}) {
    const std::string refusedOption = "--service-certificate=" + folder.path() + "/" + name;
    auto result = parse({refusedOption});
    EXPECT_FALSE(result.configuration) << name;
    EXPECT_EQ(result.exitStatus, 2) << name;
    EXPECT_NE(result.output.find(name), std::string::npos) << result.output;
  }
}
