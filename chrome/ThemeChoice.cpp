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

bool ThemeChoice::showsDark(const std::string& storedName) {
  std::string lower = storedName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("dark") != std::string::npos;
}

platform::ElementTheme ThemeChoice::forNewPage(const std::string& storedName) {
  return parseThemeName(storedName).value_or(platform::ElementTheme::Default);
}

}  // namespace Velunar
