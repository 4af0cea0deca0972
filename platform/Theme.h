#pragma once
#include "platform/Enums.h"

namespace platform {

// The application's own theme, light or dark; pages with the Default theme follow it.
void setApplicationTheme(ElementTheme theme);
ElementTheme applicationTheme();
// Dark or light for the whole window, web content included (prefers-color-scheme).
void applyWindowTheme(ElementTheme pageTheme);
bool windowIsDark();

}  // namespace platform
