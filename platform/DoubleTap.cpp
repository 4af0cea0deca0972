#include "platform/DoubleTap.h"

#include <gtkmm/gestureclick.h>
#include <gtkmm/widget.h>

#include "platform/Event.h"

namespace platform {
namespace {

// Named, not included: only web/ includes the engine, and a tree without a web view has no such type.
bool overWebContent(GtkWidget* widget, double x, double y) {
  const GType webView = g_type_from_name("WebKitWebView");
  GtkWidget* picked = gtk_widget_pick(widget, x, y, GTK_PICK_DEFAULT);
  return webView && picked && gtk_widget_get_ancestor(picked, webView);
}

}  // namespace

Subscription onDoubleTap(Gtk::Widget& widget, std::function<void()> handler) {
  auto gesture = Gtk::GestureClick::create();
  // Capture phase: children that take presses (buttons, labels) must not hide double taps from it.
  gesture->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  auto pressed = [target = widget.gobj(), handler = std::move(handler)](int pressCount, double x, double y) {
    if (pressCount == 2 && !overWebContent(target, x, y)) handler();
  };
  widget.add_controller(gesture);
  return Subscription(gesture->signal_pressed().connect(guardedSlot(std::move(pressed))));
}

}  // namespace platform
