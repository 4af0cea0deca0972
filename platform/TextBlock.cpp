/*
 * Wraps a GTK label; without a widget, reading gives "" and the setters do nothing.
 */
#include "platform/TextBlock.h"

#include <gtk/gtk.h>

namespace platform {

bool TextBlock::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_LABEL); }

TextBlock TextBlock::create() {
  GtkWidget* label = gtk_label_new(nullptr);
  // GTK centres label text by default; 0 is the start side, mirrored in right-to-left layouts.
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  return TextBlock(label);
}

std::string TextBlock::text() const { return widget_ ? gtk_label_get_text(GTK_LABEL(widget_)) : ""; }

void TextBlock::setText(const std::string& value) {
  if (widget_) gtk_label_set_text(GTK_LABEL(widget_), value.c_str());
}

void TextBlock::setTextWrapping(TextWrapping value) {
  if (!widget_) return;
  gtk_label_set_wrap(GTK_LABEL(widget_), value == TextWrapping::Wrap);
  // Breaks inside a word only when the word alone is too wide for the line.
  gtk_label_set_wrap_mode(GTK_LABEL(widget_), PANGO_WRAP_WORD_CHAR);
}

}  // namespace platform
