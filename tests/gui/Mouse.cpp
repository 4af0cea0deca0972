#include "Mouse.h"

#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>

#include <stdexcept>
#include <string>

#include "Command.h"
#include "support/MainLoop.h"

namespace Mouse {

void click(GtkWidget* widget) {
  // A page just put in the window has no place on the screen until it is laid out.
  const bool laidOut = widget && platform::iterateUntil(
                                     [widget] { return gtk_widget_get_mapped(widget) && gtk_widget_get_width(widget) > 0; },
                                     std::chrono::seconds(30));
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
