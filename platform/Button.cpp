#include "platform/Button.h"

#include <gtk/gtk.h>
#include <gtkmm/button.h>

#include "platform/Event.h"

namespace platform {
bool Button::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_BUTTON); }

Button Button::create() { return Button(gtk_button_new()); }

Button Button::cast(Element element) {
  return element && GTK_IS_BUTTON(element.widget()) ? Button(element.widget()) : Button();
}

std::string Button::iconName() const {
  const char* name = gtk_button_get_icon_name(GTK_BUTTON(widget_));
  return name ? name : "";
}

void Button::setIconName(const std::string& name) { gtk_button_set_icon_name(GTK_BUTTON(widget_), name.c_str()); }

Subscription Button::onClick(std::function<void(Element)> handler) {
  // A plain pointer, so the widget's own signal holds no reference to the widget.
  GtkWidget* widget = widget_;
  return Subscription(Glib::wrap(GTK_BUTTON(widget_))->signal_clicked().connect(guardedSlot([widget, handler] {
    handler(Element(widget));
  })));
}

}  // namespace platform
