#include "chrome/PageTitle.h"

#include <gtest/gtest.h>

#include "chrome/UnreadCount.h"

namespace {

using Velunar::PageTitle;

// Characters, not bytes: a code point counts once whatever its UTF-8 length.
std::size_t characterCount(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
  return count;
}

std::string repeated(const std::string& piece, std::size_t times) {
  std::string text;
  while (times--) text += piece;
  return text;
}

// Every bidirectional control goes, alone, around RTL text or hiding a count; what the title
// says stays, and the unread count is read from what is shown.
TEST(PageTitle, DropsBidirectionalControlsAndKeepsTheRest) {
  const struct {
    const char* label;
    std::string title;
    std::string shown;
    long count;
  } cases[] = {
      {"LRE", "a\u202Ab", "ab", 0},
      {"RLE", "a\u202Bb", "ab", 0},
      {"PDF", "a\u202Cb", "ab", 0},
      {"LRO", "a\u202Db", "ab", 0},
      {"RLO", "a\u202Eb", "ab", 0},
      {"LRI", "a\u2066b", "ab", 0},
      {"RLI", "a\u2067b", "ab", 0},
      {"FSI", "a\u2068b", "ab", 0},
      {"PDI", "a\u2069b", "ab", 0},
      {"override reversing a host name", "Tandemo \u202Emoc.elpmaxe\u202C", "Tandemo moc.elpmaxe", 0},
      {"Hebrew in isolates", "(2) \u2067\u05E9\u05DC\u05D5\u05DD\u2069 Tandemo", "(2) \u05E9\u05DC\u05D5\u05DD Tandemo", 2},
      {"Arabic kept as it is", "\u0645\u0631\u062D\u0628\u0627 Tandemo", "\u0645\u0631\u062D\u0628\u0627 Tandemo", 0},
      {"count behind an isolate", "\u2066(3)\u2069 Tandemo", "(3) Tandemo", 3},
      {"count behind an override", "\u202E(7) Tandemo", "(7) Tandemo", 7},
      {"controls only", "\u202E\u2066\u2069\u202C", "", 0},
      {"neighbours of the ranges stay", "\u2029\u202F\u2065\u206A", "\u2029\u202F\u2065\u206A", 0},
      {"marks that embed nothing stay", "a\u200Eb\u200Fc", "a\u200Eb\u200Fc", 0},
      {"plain title", "(12) Tandemo", "(12) Tandemo", 12},
      {"empty", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string shown = PageTitle::forWindow(c.title);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(Velunar::UnreadCount::fromTitle(shown), c.count);
  }
}

// A long title is cut to the limit on a character boundary, whatever its characters' byte
// lengths, and ends in an ellipsis; one at the limit is shown whole.
TEST(PageTitle, LongTitlesAreCutAtACharacterWithAnEllipsis) {
  const std::size_t limit = PageTitle::MAX_CHARACTERS;
  const struct {
    const char* label;
    std::string title;
    std::string shown;
  } cases[] = {
      {"ASCII at the limit", repeated("a", limit), repeated("a", limit)},
      {"ASCII one over", repeated("a", limit + 1), repeated("a", limit - 1) + "\u2026"},
      {"two-byte letters", repeated("\u05D0", limit * 5), repeated("\u05D0", limit - 1) + "\u2026"},
      {"three-byte letters", repeated("\u4E2D", limit + 1), repeated("\u4E2D", limit - 1) + "\u2026"},
      {"four-byte letters", repeated("\U0001F600", limit + 1), repeated("\U0001F600", limit - 1) + "\u2026"},
      {"mixed lengths", "ab" + repeated("\u05D0\U0001F600", limit),
       "ab" + repeated("\u05D0\U0001F600", (limit - 3) / 2) + "\u05D0\u2026"},
      {"controls do not count", repeated("a\u202E", limit), repeated("a", limit)},
      {"a 100 000-character title", repeated("x", 100000), repeated("x", limit - 1) + "\u2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string shown = PageTitle::forWindow(c.title);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(characterCount(shown), limit);
  }
}

}  // namespace
