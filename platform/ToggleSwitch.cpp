/*
 * Reads, sets and watches the "active" property of a GTK switch.
 */
#include "platform/ToggleSwitch.h"

#include <gtk/gtk.h>
#include <gtkmm/switch.h>

#include "platform/Event.h"

namespace platform {

bool ToggleSwitch::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_SWITCH); }

// An empty element or another kind of widget gives an empty ToggleSwitch.
ToggleSwitch ToggleSwitch::cast(Element element) {
  return element && GTK_IS_SWITCH(element.widget()) ? ToggleSwitch(element.widget()) : ToggleSwitch();
}

// Needs a widget, unlike cast.
bool ToggleSwitch::IsOn() const { return gtk_switch_get_active(GTK_SWITCH(widget_)); }
void ToggleSwitch::setIsOn(bool value) { gtk_switch_set_active(GTK_SWITCH(widget_), value); }

Subscription ToggleSwitch::onToggled(std::function<void(Element)> handler) {
  GtkWidget* widget = widget_;
  // Follows the property, so setIsOn raises it too, but only when the value changes.
  return Subscription(Glib::wrap(GTK_SWITCH(widget_))->property_active().signal_changed().connect(
      guardedSlot([widget, handler] { handler(Element(widget)); })));
}

}  // namespace platform
