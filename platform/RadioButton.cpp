#include "platform/RadioButton.h"

#include <glibmm/signalproxy.h>
#include <gtk/gtk.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/gestureclick.h>

#include <memory>

#include "platform/Event.h"

namespace platform {
namespace {
constexpr const char* groupKey = "velunar-group-name";

// Keyboard and programmatic activation; gtkmm has no proxy for it.
const Glib::SignalProxyInfo activateInfo = {"activate", G_CALLBACK(&Glib::SignalProxyNormal::slot0_void_callback),
                                            G_CALLBACK(&Glib::SignalProxyNormal::slot0_void_callback)};
}  // namespace

bool RadioButton::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_CHECK_BUTTON); }

RadioButton RadioButton::cast(Element element) {
  return element && GTK_IS_CHECK_BUTTON(element.widget()) ? RadioButton(element.widget()) : RadioButton();
}

bool RadioButton::IsChecked() const { return gtk_check_button_get_active(GTK_CHECK_BUTTON(widget_)); }
void RadioButton::setIsChecked(bool value) { gtk_check_button_set_active(GTK_CHECK_BUTTON(widget_), value); }

std::string RadioButton::GroupName() const {
  auto* name = static_cast<const char*>(g_object_get_data(G_OBJECT(widget_), groupKey));
  return name ? name : "";
}
void RadioButton::setGroupName(const std::string& value) {
  g_object_set_data_full(G_OBJECT(widget_), groupKey, g_strdup(value.c_str()), g_free);
}

Subscription RadioButton::onClick(std::function<void(Element)> handler) {
  Gtk::Widget* button = Glib::wrap(widget_);
  // Both ways of choosing the option reach the one event of this subscription.
  auto clicked = std::make_shared<Event<Element>>();
  auto raise = [clicked, widget = widget_] {
    // After the button has taken its new state.
    runLater(0, [clicked, widget] { clicked->raise(Element(widget)); });
  };
  Glib::SignalProxy<void()>(button, &activateInfo).connect(raise);
  // Pointer clicks, which GTK reports as no signal when the option is already chosen.
  auto gesture = Gtk::GestureClick::create();
  gesture->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  gesture->signal_released().connect([raise](int, double, double) { raise(); });
  button->add_controller(gesture);
  return clicked->subscribe(std::move(handler));
}

}  // namespace platform
