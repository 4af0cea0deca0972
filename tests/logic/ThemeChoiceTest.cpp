/*
 * Checks that ThemeChoice::forTag compares the whole tag: "0" gives Dark, "1" gives Light, and
 * near misses such as "00" or "1 " give no theme instead of a fallback.
 */
#include <gtest/gtest.h>

#include "chrome/ThemeChoice.h"

using platform::ElementTheme;
using Velunar::ThemeChoice;

TEST(ThemeChoice, OnlyTheExactTagsChooseATheme) {
  const struct {
    const char* tag;
    std::optional<ElementTheme> theme;
  } cases[] = {
      {"0", ElementTheme::Dark}, {"1", ElementTheme::Light}, {"", std::nullopt},   {"2", std::nullopt},
      {" 0", std::nullopt},      {"00", std::nullopt},       {"1 ", std::nullopt}, {"Dark", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ThemeChoice::forTag(c.tag), c.theme) << '"' << c.tag << '"';
}
