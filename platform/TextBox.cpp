/*
 * Wraps a GTK entry, reaching its text through the GtkEditable interface. The text calls accept an
 * empty wrapper; onTextChanged needs a widget.
 */
#include "platform/TextBox.h"

#include <gtk/gtk.h>
#include <gtkmm/editable.h>
#include <gtkmm/widget.h>

#include "platform/Event.h"

namespace platform {

bool TextBox::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_ENTRY); }

TextBox TextBox::create() { return TextBox(gtk_entry_new()); }

void TextBox::setPlaceholderText(const std::string& value) {
  if (widget_) gtk_entry_set_placeholder_text(GTK_ENTRY(widget_), value.c_str());
}

std::string TextBox::text() const { return widget_ ? gtk_editable_get_text(GTK_EDITABLE(widget_)) : ""; }

void TextBox::setText(const std::string& value) {
  if (widget_) gtk_editable_set_text(GTK_EDITABLE(widget_), value.c_str());
}

Subscription TextBox::onTextChanged(std::function<void(Element)> handler) {
  GtkWidget* widget = widget_;
  // Glib::wrap gives a Gtk::Widget, and Editable is a separate base of the entry's class, so the
  // cast must be dynamic.
  auto* editable = dynamic_cast<Gtk::Editable*>(Glib::wrap(widget_));
  // Dropping the returned Subscription disconnects the handler.
  return Subscription(editable->signal_changed().connect(guardedSlot([widget, handler] { handler(Element(widget)); })));
}

}  // namespace platform
