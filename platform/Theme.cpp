#include "platform/Theme.h"

#include <gtk/gtk.h>

namespace platform {
namespace {
ElementTheme& storedApplicationTheme() {
  static ElementTheme theme = ElementTheme::Light;
  return theme;
}

void preferDark(bool dark) {
  if (GtkSettings* settings = gtk_settings_get_default())
    g_object_set(settings, "gtk-application-prefer-dark-theme", dark, nullptr);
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

bool windowIsDark() {
  gboolean dark = FALSE;
  if (GtkSettings* settings = gtk_settings_get_default())
    g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, nullptr);
  return dark;
}

}  // namespace platform
