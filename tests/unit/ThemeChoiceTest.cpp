/*
 * Checks how a theme is chosen from a button's tag, from the stored setting and for a newly built
 * page. Tags are matched strictly, while the stored name is read loosely. The last test ties the
 * page's choice to the theme the application starts with.
 */
#include <gtest/gtest.h>

#include "app/App.h"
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

// "Darkness" counts as dark but the misspelt "Drak" does not; whatever is not recognised as dark
// shows as light.
TEST(ThemeChoice, RadioButtonsReadTheStoredNameInAnyCase) {
  const struct {
    const char* stored;
    bool dark;
  } cases[] = {
      {"Dark", true},     {"DARK", true},     {"dark", true},  {"Darkness", true},
      {"Light", false},   {"Default", false}, {"", false},     {"Drak", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ThemeChoice::showsDark(c.stored), c.dark) << '"' << c.stored << '"';
}

// A page built after a restart and the application's start theme must agree, or
// the window would change colour as soon as the main page appears.
TEST(ThemeChoice, NewPageAgreesWithTheStartTheme) {
  for (const char* stored : {"Dark", "Light", "Default", "DARK", "light", "", "Darkness"}) {
    const ElementTheme page = ThemeChoice::forNewPage(stored);
    // Default means the page picks no theme itself, so the application's start theme is what would
    // show.
    const ElementTheme shown = page == ElementTheme::Default ? Velunar::App::themeAtStart(stored) : page;
    EXPECT_EQ(shown, Velunar::App::themeAtStart(stored)) << '"' << stored << '"';
  }
  // A page that answered Default for everything would pass the loop, so two explicit answers are
  // pinned here.
  EXPECT_EQ(ThemeChoice::forNewPage("Dark"), ElementTheme::Dark);
  EXPECT_EQ(ThemeChoice::forNewPage("Light"), ElementTheme::Light);
}
