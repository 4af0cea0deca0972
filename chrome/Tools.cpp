#include "chrome/Tools.h"

#include "platform/DeviceChassis.h"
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

std::vector<platform::Element> Tools::GetChildren(platform::Element parent) {
  std::vector<platform::Element> all;
  for (const platform::Element& child : parent.children()) {
    all.push_back(child);
    for (const platform::Element& below : GetChildren(child)) all.push_back(below);
  }
  return all;
}

void Tools::SelectTheme(platform::ElementTheme theme, Navigator& navigator) {
  Settings::current().set(Settings::SAVED_THEME, themeName(theme));
  navigator.showNewMainPage();
}

}  // namespace Velunar
