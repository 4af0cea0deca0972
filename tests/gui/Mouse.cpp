#include "Mouse.h"

#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>

#include <stdexcept>
#include <string>
#include <vector>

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

namespace {
// The widget's place in its native surface, once it is laid out.
graphene_rect_t placeOf(GtkWidget* widget, GtkNative*& native) {
  // A page just put in the window has no place on the screen until it is laid out.
  const bool laidOut = widget && platform::iterateUntil(
                                     [widget] { return gtk_widget_get_mapped(widget) && gtk_widget_get_width(widget) > 0; },
                                     std::chrono::seconds(30));
  if (laidOut) scrollIntoView(widget);
  native = laidOut ? gtk_widget_get_native(widget) : nullptr;
  graphene_rect_t bounds;
  if (!native || !gtk_widget_compute_bounds(widget, GTK_WIDGET(native), &bounds))
    throw std::runtime_error("The widget to click is not shown");
  return bounds;
}

// A point of the widget, in its own coordinates, as xdotool's arguments for a move there.
std::vector<std::string> moveTo(GtkWidget* widget, double x, double y) {
  GtkNative* native = nullptr;
  const graphene_rect_t bounds = placeOf(widget, native);
  double surfaceX = 0, surfaceY = 0;
  gtk_native_get_surface_transform(native, &surfaceX, &surfaceY);
  return {"mousemove", "--sync", "--window", std::to_string(gdk_x11_surface_get_xid(gtk_native_get_surface(native))),
          std::to_string(int(surfaceX + bounds.origin.x + x)), std::to_string(int(surfaceY + bounds.origin.y + y))};
}

void xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  if (!runCommand(std::move(arguments))) throw std::runtime_error("xdotool failed");
  platform::iterateFor(std::chrono::milliseconds(50));
}
}  // namespace

void drag(GtkWidget* from, GtkWidget* to, double x, double y) {
  const double fromX = gtk_widget_get_width(from) / 2.0, fromY = gtk_widget_get_height(from) / 2.0;
  auto pressAt = moveTo(from, fromX, fromY);
  pressAt.insert(pressAt.end(), {"mousedown", "1"});
  xdotool(pressAt);
  // Past the toolkit's drag threshold inside the source, then over to the target.
  for (int step = 1; step <= 3; ++step) xdotool(moveTo(from, fromX + 8 * step, fromY + 8 * step));
  constexpr int steps = 8;
  // The last step ends at the point (a move with --sync to where the pointer already is would wait for nothing).
  for (int step = 1; step <= steps; ++step)
    xdotool(moveTo(to, x * step / steps + 10 * (steps - step), y * step / steps + 10 * (steps - step)));
  xdotool({"mouseup", "1"});
}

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
