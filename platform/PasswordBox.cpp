/*
 * Wraps GTK's password entry through a bare widget pointer. Text is read and changes are observed
 * through the entry's GtkEditable interface, while the placeholder is set as a GObject property.
 */
#include "platform/PasswordBox.h"

#include <gtk/gtk.h>
#include <gtkmm/editable.h>
#include <gtkmm/widget.h>

#include "platform/Event.h"

namespace platform {

bool PasswordBox::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_PASSWORD_ENTRY); }

PasswordBox PasswordBox::create() {
  GtkWidget* entry = gtk_password_entry_new();
  gtk_password_entry_set_show_peek_icon(GTK_PASSWORD_ENTRY(entry), TRUE);
  return PasswordBox(entry);
}

void PasswordBox::setPlaceholderText(const std::string& value) {
  if (widget_) g_object_set(widget_, "placeholder-text", value.c_str(), nullptr);
}

std::string PasswordBox::password() const { return widget_ ? gtk_editable_get_text(GTK_EDITABLE(widget_)) : ""; }

Subscription PasswordBox::onPasswordChanged(std::function<void(Element)> handler) {
  // The slot captures the widget pointer, not this wrapper, so the wrapper may be a short-lived
  // temporary.
  GtkWidget* widget = widget_;
  auto* editable = dynamic_cast<Gtk::Editable*>(Glib::wrap(widget_));
  return Subscription(editable->signal_changed().connect(guardedSlot([widget, handler] { handler(Element(widget)); })));
}

}  // namespace platform
