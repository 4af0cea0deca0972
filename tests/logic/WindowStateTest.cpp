#include "app/WindowState.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../TempFolder.h"
#include "settings/Settings.h"

using Velunar::WindowState;

// Width is accepted from 200 to 16384, so 199 and 16385 fail by one. Signs, blanks, units and
// fractions are refused, not skipped, and the flag must be "true" or "false".
TEST(WindowState, StoredTextIsReadOnlyWhenEveryValueIsPlain) {
  const struct {
    std::string width, height, maximized;
    bool valid;
  } cases[] = {
      {"1240", "700", "false", true}, {"200", "16384", "true", true}, {"-1240", "700", "false", false},
      {"1240", "0", "false", false},  {"199", "700", "false", false}, {"16385", "700", "false", false},
      {"99999999999", "700", "false", false}, {"wide", "700", "false", false}, {"1240px", "700", "false", false},
      {" 1240", "700", "false", false}, {"1240.5", "700", "false", false}, {"", "700", "false", false},
      {"1240", "700", "", false},     {"1240", "700", "yes", false},
  };
  for (const auto& c : cases) {
    const auto state = WindowState::parse(c.width, c.height, c.maximized);
    ASSERT_EQ(state.has_value(), c.valid) << c.width << " x " << c.height << " " << c.maximized;
    // Refused rows end here; std::stoi below would throw on texts such as "wide".
    if (!state) continue;
    EXPECT_EQ(state->width, std::stoi(c.width));
    EXPECT_EQ(state->height, std::stoi(c.height));
    EXPECT_EQ(state->maximized, c.maximized == "true");
  }
}

TEST(WindowState, StoredStateComesBackAndAnUnwritableStoreIsHarmless) {
  TempFolder folder;
  Velunar::Settings::current() = Velunar::Settings(folder.path() + "/velunar/settings.ini");
  EXPECT_FALSE(WindowState::stored().has_value()) << "nothing stored yet";
  WindowState{1240, 700, true}.store();
  const auto state = WindowState::stored();
  ASSERT_TRUE(state);
  EXPECT_EQ(state->width, 1240);
  EXPECT_EQ(state->height, 700);
  EXPECT_TRUE(state->maximized);

  // A folder where the settings file should be: every write fails.
  std::filesystem::create_directories(folder.path() + "/blocked/settings.ini");
  Velunar::Settings::current() = Velunar::Settings(folder.path() + "/blocked/settings.ini");
  EXPECT_NO_THROW((WindowState{800, 600, false}.store()));
}
