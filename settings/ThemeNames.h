#pragma once
#include <optional>
#include <string>

#include "platform/Enums.h"

namespace Velunar {

// Member names of ElementTheme as they are stored: "Default", "Light", "Dark".
std::string themeName(platform::ElementTheme theme);
// The member with exactly this name (letter case included), if any.
std::optional<platform::ElementTheme> parseThemeName(const std::string& name);

}  // namespace Velunar
