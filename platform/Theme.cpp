#include "platform/Theme.h"

#include <adwaita.h>

namespace platform {
namespace {
ElementTheme& storedApplicationTheme() {
  static ElementTheme theme = ElementTheme::Light;
  return theme;
}

// libadwaita owns the colour scheme of every window and of the web content's
// prefers-color-scheme; adw_init is idempotent and needs an initialised GTK.
AdwStyleManager* styleManager() {
  adw_init();
  return adw_style_manager_get_default();
}

void preferDark(bool dark) {
  adw_style_manager_set_color_scheme(styleManager(), dark ? ADW_COLOR_SCHEME_FORCE_DARK : ADW_COLOR_SCHEME_FORCE_LIGHT);
}
}  // namespace

void setApplicationTheme(ElementTheme theme) {
  storedApplicationTheme() = theme;
  preferDark(theme == ElementTheme::Dark);
}

ElementTheme applicationTheme() { return storedApplicationTheme(); }

void applyWindowTheme(ElementTheme pageTheme) {
  const ElementTheme effective = pageTheme == ElementTheme::Default ? storedApplicationTheme() : pageTheme;
  preferDark(effective == ElementTheme::Dark);
}

bool windowIsDark() { return adw_style_manager_get_dark(styleManager()); }

}  // namespace platform
