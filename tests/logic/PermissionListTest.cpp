#include <gtest/gtest.h>

#include "platform/Uri.h"
#include "web/PermissionList.h"

using Velunar::withPermissionId;

TEST(PermissionList, AddsEachIdOnceInOrder) {
  const struct {
    const char* stored;
    std::uint32_t id;
    const char* expected;
  } cases[] = {
      {"", 5, "5"},
      {"5", 9, "5|9"},
      {"5|9", 5, "5|9"},
      {"5|9", 9, "5|9"},
      {"5|9", 59, "5|9|59"},
      {"59", 5, "59|5"},
      {"3|17|250", 4294967295u, "3|17|250|4294967295"},
      {"5||9", 7, "5||9|7"},
      {"|", 0, "||0"},
  };
  for (const auto& c : cases) EXPECT_EQ(withPermissionId(c.stored, c.id), c.expected) << c.stored << " + " << c.id;
}

TEST(AddressHost, IsTheHostAloneInLowerCase) {
  const struct {
    const char* address;
    const char* host;
  } cases[] = {
      {"http://127.0.0.1:8080/chat", "127.0.0.1"},
      {"https://WEB.Tandemo.APP/", "web.tandemo.app"},
      {"http://web.tandemo.app@evil.test/", "evil.test"},
      {"http://web.tandemo.app.evil.test/", "web.tandemo.app.evil.test"},
      {"http://evilweb.tandemo.app/", "evilweb.tandemo.app"},
      {"https://user:pw@web.tandemo.app:444/x", "web.tandemo.app"},
  };
  for (const auto& c : cases) {
    auto uri = platform::Uri::parse(c.address);
    ASSERT_TRUE(uri) << c.address;
    EXPECT_EQ(uri->Host(), c.host) << c.address;
  }
  EXPECT_FALSE(platform::Uri::parse("not an address"));
  EXPECT_FALSE(platform::Uri::parse("/relative/path"));
}
