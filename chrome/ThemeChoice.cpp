/*
 * Maps a radio button's tag to a theme by exact comparison, so "01" gives no theme.
 */
#include "chrome/ThemeChoice.h"

#include <algorithm>
#include <cctype>

#include "settings/ThemeNames.h"

namespace Velunar {

std::optional<platform::ElementTheme> ThemeChoice::forTag(const std::string& tag) {
  if (tag == "0") return platform::ElementTheme::Dark;
  if (tag == "1") return platform::ElementTheme::Light;
  return std::nullopt;
}

}  // namespace Velunar
