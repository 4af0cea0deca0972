#pragma once
#include <optional>
#include <string>

#include "platform/Enums.h"

namespace Velunar {

// How the theme radio buttons and a newly built main page read the user's theme choice.
class ThemeChoice {
 public:
  // The theme a radio button's tag stands for: "0" dark, "1" light (exactly); any other tag none.
  static std::optional<platform::ElementTheme> forTag(const std::string& tag);
  // Whether a stored choice shows the dark option: its name contains "dark" in any letter case.
  static bool showsDark(const std::string& storedName);
  // The theme a new page takes from the stored choice; Default (the application's own theme)
  // when nothing, or no exact theme name, is stored, so the page agrees with the start theme.
  static platform::ElementTheme forNewPage(const std::string& storedName);
};

}  // namespace Velunar
