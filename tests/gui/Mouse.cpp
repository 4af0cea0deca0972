#include "Mouse.h"

#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>

#include <stdexcept>
#include <string>

#include "Command.h"
#include "platform/MainLoop.h"

namespace Mouse {

namespace {
// The widget's place in its native surface, once it is laid out.
graphene_rect_t placeOf(GtkWidget* widget, GtkNative*& native) {
  // A page just put in the window has no place on the screen until it is laid out.
  const bool laidOut = widget && platform::iterateUntil(
                                     [widget] { return gtk_widget_get_mapped(widget) && gtk_widget_get_width(widget) > 0; },
                                     std::chrono::seconds(30));
  native = laidOut ? gtk_widget_get_native(widget) : nullptr;
  graphene_rect_t bounds;
  if (!native || !gtk_widget_compute_bounds(widget, GTK_WIDGET(native), &bounds))
    throw std::runtime_error("The widget to click is not shown");
  return bounds;
}
}  // namespace

void click(GtkWidget* widget) {
  GtkNative* native = nullptr;
  const graphene_rect_t bounds = placeOf(widget, native);
  clickAt(widget, bounds.size.width / 2, bounds.size.height / 2);
}

void clickAt(GtkWidget* widget, double x, double y, int button) {
  GtkNative* native = nullptr;
  const graphene_rect_t bounds = placeOf(widget, native);
  double surfaceX = 0, surfaceY = 0;
  gtk_native_get_surface_transform(native, &surfaceX, &surfaceY);
  const std::string window = std::to_string(gdk_x11_surface_get_xid(gtk_native_get_surface(native)));
  if (!runCommand({"xdotool", "mousemove", "--sync", "--window", window,
                   std::to_string(int(surfaceX + bounds.origin.x + x)), std::to_string(int(surfaceY + bounds.origin.y + y)),
                   "click", std::to_string(button)}))
    throw std::runtime_error("xdotool failed");
  // Let the application handle what the click caused.
  platform::iterateFor(std::chrono::milliseconds(50));
}

}  // namespace Mouse
