#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, LowerCaseLowersEveryAlphabet) {
  const std::pair<const char*, const char*> cases[] = {
      {"ALICE", "alice"}, {"\u00c9LAN", "\u00e9lan"}, {"\u0391\u039b\u0395", "\u03b1\u03bb\u03b5"},
      {"\u05d0\u05d1", "\u05d0\u05d1"}, {"", ""}, {"a1 B2", "a1 b2"},
  };
  for (const auto& [text, lower] : cases) EXPECT_EQ(platform::lowerCase(text), lower) << text;
  EXPECT_EQ(platform::lowerCase("AB\xff"), "ab\xff") << "not UTF-8: ASCII letters only";
}

TEST(Text, TrimRemovesAnyWhiteSpaceAtBothEndsOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"  alice  ", "alice"}, {"\t\nal ice\r\n", "al ice"}, {"\u00a0alice\u3000", "alice"},
      {"   ", ""},            {"", ""},                     {"alice", "alice"},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(platform::trimWhiteSpace(text), trimmed) << text;
}

TEST(Text, CharactersAreCountedNotBytes) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"", 0}, {"abcd", 4}, {"\u05d0\u05d1\u05d2", 3}, {"\u00e9t\u00e9", 3}, {"\U0001F512", 1}};
  for (const auto& [text, count] : cases) EXPECT_EQ(platform::characterCount(text), count) << text;
}

}  // namespace
