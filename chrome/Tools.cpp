#include "chrome/Tools.h"

#include "platform/DeviceChassis.h"
#include "platform/Theme.h"
#include "settings/Configuration.h"
#include "settings/Settings.h"
#include "settings/ThemeNames.h"

namespace Velunar {

bool Tools::IsMobileDevice() {
  switch (Configuration::current().deviceFamily) {
    case DeviceFamilyOverride::Phone: return true;
    case DeviceFamilyOverride::Desktop: return false;
    case DeviceFamilyOverride::Detect: break;
  }
  return platform::isHandset();
}

void Tools::SelectTheme(platform::ElementTheme theme) {
  Settings::current().set(Settings::SAVED_THEME, themeName(theme));
  platform::applyWindowTheme(theme);
}

}  // namespace Velunar
