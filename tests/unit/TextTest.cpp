/*
 * Checks the text helpers against tables of input and expected output. Each test walks its table
 * through one platform function and prints the input when a row fails. Empty text is a row in each
 * table.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, LowerCaseLowersEveryAlphabet) {
  const std::pair<const char*, const char*> cases[] = {
      {"ALICE", "alice"}, {"\u00c9LAN", "\u00e9lan"}, {"\u0391\u039b\u0395", "\u03b1\u03bb\u03b5"},
      {"\u05d0\u05d1", "\u05d0\u05d1"}, {"", ""}, {"a1 B2", "a1 b2"},
  };
  for (const auto& [text, lower] : cases) EXPECT_EQ(platform::lowerCase(text), lower) << text;
  // The byte 0xff cannot occur in UTF-8, so this input takes the fallback: A and B are lowered and
  // the bad byte is kept.
  EXPECT_EQ(platform::lowerCase("AB\xff"), "ab\xff") << "not UTF-8: ASCII letters only";
}

TEST(Text, TrimRemovesAnyWhiteSpaceAtBothEndsOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"  alice  ", "alice"}, {"\t\nal ice\r\n", "al ice"}, {"\u00a0alice\u3000", "alice"},
      {"   ", ""},            {"", ""},                     {"alice", "alice"},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(platform::trimWhiteSpace(text), trimmed) << text;
}

// Three Hebrew letters take six bytes and the emoji takes four, yet they count as 3 and 1.
TEST(Text, CharactersAreCountedNotBytes) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"", 0}, {"abcd", 4}, {"\u05d0\u05d1\u05d2", 3}, {"\u00e9t\u00e9", 3}, {"\U0001F512", 1}};
  for (const auto& [text, count] : cases) EXPECT_EQ(platform::characterCount(text), count) << text;
}

TEST(Text, FillInReplacesNumberedPlaceholdersOnce) {
  const std::vector<std::string> values = {"notes {1}.txt", "Downloads"};
  // With these values {0} becomes "notes {1}.txt", and the {1} inside it must survive as plain
  // text.
  const std::pair<const char*, const char*> cases[] = {
      {"Saved {0} to {1}", "Saved notes {1}.txt to Downloads"},  // a value is never filled in again
      {"{1}: {0}", "Downloads: notes {1}.txt"},
      {"{2} {x} {0", "{2} {x} {0"},  // no such value, no placeholder
      {"", ""},
      {"{0}}", "notes {1}.txt}"},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(platform::fillIn(text, values), filled) << text;
}

}  // namespace
