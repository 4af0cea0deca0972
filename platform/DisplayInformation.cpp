#include "platform/DisplayInformation.h"

#include <gtk/gtk.h>

#include "platform/Window.h"

namespace platform {

DisplayInformation DisplayInformation::GetForCurrentView() {
  GtkWindow* window = Window::Current().native();
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
  GdkMonitor* monitor =
      surface ? gdk_display_get_monitor_at_surface(gtk_widget_get_display(GTK_WIDGET(window)), surface) : nullptr;
  // Before the window is on a monitor, the scale it will be drawn at.
  const int scale = monitor ? gdk_monitor_get_scale_factor(monitor) : gtk_widget_get_scale_factor(GTK_WIDGET(window));
  return DisplayInformation(scale > 0 ? scale : 1);
}

}  // namespace platform
