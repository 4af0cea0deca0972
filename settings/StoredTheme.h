#pragma once
#include "platform/Enums.h"

namespace Velunar {

// The user's stored theme choice ("SavedTheme"), read the way each screen reads it: each
// reading is kept as it has always been, so none of them changes what a user already sees.
// Each asks the settings store once.
class StoredTheme {
 public:
  // The application's theme at start: the exact name of a theme ("Light" when nothing is
  // stored), then Light if its name contains "light" (in any letter case), else Dark; Light
  // for anything that is not a theme's exact name.
  static platform::ElementTheme atStart();
  // The login page: Dark for exactly "Dark", else Light.
  static platform::ElementTheme forLoginPage();
  // The main page, each time it is shown: the theme with exactly the stored name; Default
  // (the application's own theme) when nothing, or no exact name, is stored.
  static platform::ElementTheme forMainPage();
  // Whether the theme radio buttons show the dark option: the stored text contains "dark" in
  // any letter case; they do when nothing is stored.
  static bool radioButtonsShowDark();
};

}  // namespace Velunar
