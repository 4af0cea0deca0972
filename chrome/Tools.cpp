#include "chrome/Tools.h"

#include "platform/Theme.h"
#include "settings/Settings.h"
#include "settings/ThemeNames.h"

namespace Velunar {

void Tools::SelectTheme(platform::ElementTheme theme) {
  Settings::current().set(Settings::SAVED_THEME, themeName(theme));
  platform::applyWindowTheme(theme);
}

}  // namespace Velunar
