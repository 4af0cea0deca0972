#include "Mouse.h"

#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>

#include <stdexcept>
#include <string>

#include "Command.h"
#include "support/MainLoop.h"

namespace Mouse {

void scrollIntoView(GtkWidget* widget) {
  GtkWidget* scrolled = widget ? gtk_widget_get_ancestor(widget, GTK_TYPE_SCROLLED_WINDOW) : nullptr;
  graphene_rect_t bounds;
  if (!scrolled || !gtk_widget_compute_bounds(widget, scrolled, &bounds)) return;
  const double height = gtk_widget_get_height(scrolled);
  if (bounds.origin.y >= 0 && bounds.origin.y + bounds.size.height <= height) return;
  GtkAdjustment* adjustment = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled));
  gtk_adjustment_set_value(adjustment,
                           gtk_adjustment_get_value(adjustment) + bounds.origin.y - (height - bounds.size.height) / 2);
  platform::iterateUntil(
      [&] {
        return gtk_widget_compute_bounds(widget, scrolled, &bounds) && bounds.origin.y >= 0 &&
               bounds.origin.y + bounds.size.height <= height;
      },
      std::chrono::seconds(5));
  // The frame with the new place is drawn before the pointer goes there.
  platform::iterateFor(std::chrono::milliseconds(50));
}

void click(GtkWidget* widget) {
  // A page just put in the window has no place on the screen until it is laid out.
  const bool laidOut = widget && platform::iterateUntil(
                                     [widget] { return gtk_widget_get_mapped(widget) && gtk_widget_get_width(widget) > 0; },
                                     std::chrono::seconds(30));
  if (laidOut) scrollIntoView(widget);
  GtkNative* native = laidOut ? gtk_widget_get_native(widget) : nullptr;
  graphene_rect_t bounds;
  if (!native || !gtk_widget_compute_bounds(widget, GTK_WIDGET(native), &bounds))
    throw std::runtime_error("The widget to click is not shown");
  double surfaceX = 0, surfaceY = 0;
  gtk_native_get_surface_transform(native, &surfaceX, &surfaceY);
  const int x = int(surfaceX + bounds.origin.x + bounds.size.width / 2);
  const int y = int(surfaceY + bounds.origin.y + bounds.size.height / 2);
  const std::string window = std::to_string(gdk_x11_surface_get_xid(gtk_native_get_surface(native)));
  if (!runCommand({"xdotool", "mousemove", "--sync", "--window", window, std::to_string(x), std::to_string(y),
                   "click", "1"}))
    throw std::runtime_error("xdotool failed");
  // Let the application handle what the click caused.
  platform::iterateFor(std::chrono::milliseconds(50));
}

}  // namespace Mouse
