/*
 * Stores the content string on the GTK widget itself, so another handle to the same widget reads
 * back the same text, even when the button shows an icon.
 */
#include "platform/Button.h"

#include <gtk/gtk.h>
#include <gtkmm/button.h>

#include "platform/Glyphs.h"
#include "platform/Event.h"

namespace platform {
namespace {
constexpr const char* contentKey = "velunar-content";
}

bool Button::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_BUTTON); }

Button Button::create() { return Button(gtk_button_new()); }

Button Button::cast(Element element) {
  return element && GTK_IS_BUTTON(element.widget()) ? Button(element.widget()) : Button();
}

std::string Button::content() const {
  // A button whose content was not set through setContent answers with its GTK label, or "" when
  // it has none.
  if (auto* stored = static_cast<const char*>(g_object_get_data(G_OBJECT(widget_), contentKey))) return stored;
  const char* label = gtk_button_get_label(GTK_BUTTON(widget_));
  return label ? label : "";
}

void Button::setContent(const std::string& value) {
  // The widget owns this copy and frees it when the content is replaced or the widget ends.
  g_object_set_data_full(G_OBJECT(widget_), contentKey, g_strdup(value.c_str()), g_free);
  const std::string icon = iconNameForGlyph(value);
  if (icon.empty()) {
    gtk_button_set_label(GTK_BUTTON(widget_), value.c_str());
  } else {
    gtk_button_set_icon_name(GTK_BUTTON(widget_), icon.c_str());
  }
}

Subscription Button::onClick(std::function<void(Element)> handler) {
  // A plain pointer, so the widget's own signal holds no reference to the widget.
  GtkWidget* widget = widget_;
  return Subscription(Glib::wrap(GTK_BUTTON(widget_))->signal_clicked().connect(guardedSlot([widget, handler] {
    handler(Element(widget));
  })));
}

}  // namespace platform
