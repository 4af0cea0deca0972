#include "platform/TextBox.h"

#include <gtk/gtk.h>

#include "platform/Signals.h"

namespace platform {

TextBox TextBox::create() { return TextBox(gtk_entry_new()); }

void TextBox::setPlaceholderText(const std::string& value) {
  if (widget_) gtk_entry_set_placeholder_text(GTK_ENTRY(widget_), value.c_str());
}

std::string TextBox::text() const { return widget_ ? gtk_editable_get_text(GTK_EDITABLE(widget_)) : ""; }

void TextBox::setText(const std::string& value) {
  if (widget_) gtk_editable_set_text(GTK_EDITABLE(widget_), value.c_str());
}

void TextBox::onTextChanged(std::function<void(Element)> handler) {
  GtkWidget* widget = widget_;
  signals::connect(widget_, "changed", [widget, handler = std::move(handler)] { handler(Element(widget)); });
}

}  // namespace platform
