#include "platform/ToggleSwitch.h"

#include <gtk/gtk.h>

#include "platform/Signals.h"

namespace platform {

ToggleSwitch ToggleSwitch::cast(Element element) {
  return element && GTK_IS_SWITCH(element.widget()) ? ToggleSwitch(element.widget()) : ToggleSwitch();
}

bool ToggleSwitch::IsOn() const { return gtk_switch_get_active(GTK_SWITCH(widget_)); }
void ToggleSwitch::setIsOn(bool value) { gtk_switch_set_active(GTK_SWITCH(widget_), value); }

void ToggleSwitch::onToggled(std::function<void(Element)> handler) {
  GtkWidget* widget = widget_;
  signals::connectNotify(widget_, "notify::active", [widget, handler = std::move(handler)] { handler(Element(widget)); });
}

}  // namespace platform
