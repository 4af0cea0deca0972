/*
 * Checks that a count is taken only from digits in parentheses at the front of a title, after
 * optional blanks and before a space or the end; other titles give 0, as does the ten-digit
 * number, although it would fit a 32-bit long.
 */
#include "chrome/UnreadCount.h"

#include <gtest/gtest.h>

namespace {

TEST(UnreadCount, IsTheLeadingCountOfTheTitleOnly) {
  const struct {
    const char* title;
    long count;
  } cases[] = {
      {"(3) Tandemo", 3},
      {"(12) Tandemo", 12},
      {"(99+) Tandemo", 99},
      {"(1)", 1},
      {"  (4) Tandemo", 4},
      {"(0) Tandemo", 0},
      {"Tandemo", 0},
      {"", 0},
      {"Tandemo (3)", 0},
      {"(3)Tandemo", 0},
      {"(3 Tandemo", 0},
      {"() Tandemo", 0},
      {"(-3) Tandemo", 0},
      {"(three) Tandemo", 0},
      {"(1234567890) Tandemo", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Velunar::UnreadCount::fromTitle(c.title), c.count) << '"' << c.title << '"';
}

}  // namespace
