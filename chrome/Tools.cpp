#include "chrome/Tools.h"

#include "settings/Settings.h"
#include "settings/ThemeNames.h"

namespace Velunar {

void Tools::SelectTheme(platform::ElementTheme theme, Navigator& navigator) {
  Settings::current().set(Settings::SAVED_THEME, themeName(theme));
  navigator.showNewMainPage();
}

}  // namespace Velunar
