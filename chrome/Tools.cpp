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

void Tools::SelectTheme(platform::ElementTheme theme, platform::Page* page, Navigator* navigator) {
  if (page) page->setRequestedTheme(theme);
  Settings::current().set(Settings::SAVED_THEME, themeName(theme));
  if (!page || !navigator) return;
  // A page kept for the lock would come back at the next navigation to the
  // main page, in place of a new one: this one is done with.
  page->setNavigationCacheMode(platform::NavigationCacheMode::Disabled);
  navigator->showMainPage();
}

}  // namespace Velunar
