#include "settings/StoredTheme.h"

#include <string>

#include "platform/Text.h"
#include "settings/Settings.h"
#include "settings/ThemeNames.h"

namespace Velunar {
namespace {
std::string stored(platform::ElementTheme whenAbsent) {
  return Settings::current().get(Settings::SAVED_THEME, themeName(whenAbsent));
}

// Only the text is lower-cased, so the word must be passed in lower case.
bool contains(const std::string& text, const std::string& lowerCaseWord) {
  return platform::lowerCase(text).find(lowerCaseWord) != std::string::npos;
}
}  // namespace

platform::ElementTheme StoredTheme::atStart() {
  const auto theme = parseThemeName(stored(platform::ElementTheme::Light));
  if (!theme) return platform::ElementTheme::Light;
  // A stored "Default" is a valid name without "light" in it, so it gives Dark, whereas "light"
  // fails the exact parse above and gives Light.
  return contains(themeName(*theme), "light") ? platform::ElementTheme::Light : platform::ElementTheme::Dark;
}

platform::ElementTheme StoredTheme::forLoginPage() {
  return stored(platform::ElementTheme::Light) == themeName(platform::ElementTheme::Dark)
             ? platform::ElementTheme::Dark
             : platform::ElementTheme::Light;
}

platform::ElementTheme StoredTheme::forMainPage() {
  return parseThemeName(Settings::current().get(Settings::SAVED_THEME, ""))
      .value_or(platform::ElementTheme::Default);
}

bool StoredTheme::radioButtonsShowDark() { return contains(stored(platform::ElementTheme::Dark), "dark"); }

}  // namespace Velunar
