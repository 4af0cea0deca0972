/*
 * Checks that only the exact names "Dark" and "Default" start the app dark; the other strings
 * tried, including different case, extra letters, a leading blank and nothing, give Light.
 */
#include <gtest/gtest.h>

#include "app/App.h"

using platform::ElementTheme;

TEST(StartTheme, FollowsTheStoredNameExactly) {
  const struct {
    const char* stored;
    ElementTheme expected;
  } cases[] = {
      {"Light", ElementTheme::Light},  {"Dark", ElementTheme::Dark},   {"Default", ElementTheme::Dark},
      {"light", ElementTheme::Light},  {"DARK", ElementTheme::Light},  {"", ElementTheme::Light},
      {"Darkness", ElementTheme::Light}, {" Dark", ElementTheme::Light},
  };
  for (const auto& c : cases) EXPECT_EQ(Velunar::App::themeAtStart(c.stored), c.expected) << '"' << c.stored << '"';
}
