/*
 * Converts themes to their stored names and back, with themeName() as the single source of the
 * texts.
 */
#include "settings/ThemeNames.h"

namespace Velunar {

std::string themeName(platform::ElementTheme theme) {
  switch (theme) {
    case platform::ElementTheme::Light: return "Light";
    case platform::ElementTheme::Dark: return "Dark";
    case platform::ElementTheme::Default: break;
  }
  return "Default";
}

std::optional<platform::ElementTheme> parseThemeName(const std::string& name) {
  // A new theme must be added here too, or its name will not parse.
  for (auto theme : {platform::ElementTheme::Default, platform::ElementTheme::Light, platform::ElementTheme::Dark})
    if (themeName(theme) == name) return theme;
  return std::nullopt;
}

}  // namespace Velunar
