/*
 * Wraps a vertical GTK box without spacing; append and setPadding do nothing on an empty wrapper.
 */
#include "platform/StackPanel.h"

#include <gtk/gtk.h>

#include <string>

namespace platform {

StackPanel StackPanel::create() { return StackPanel(gtk_box_new(GTK_ORIENTATION_VERTICAL, 0)); }

void StackPanel::append(const Element& child) {
  if (widget_ && child) gtk_box_append(GTK_BOX(widget_), child.widget());
}

// CSS takes top, right, bottom, left, while Thickness starts with left: Thickness(1, 2, 3, 4)
// gives "2px 3px 4px 1px".
void StackPanel::setPadding(const Thickness& value) {
  if (!widget_) return;
  // A provider on the panel's own style context styles the panel alone, not its children.
  const std::string css = "* { padding: " + std::to_string(value.Top) + "px " + std::to_string(value.Right) + "px " +
                          std::to_string(value.Bottom) + "px " + std::to_string(value.Left) + "px; }";
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget_), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The style context holds its own reference, so this one can go.
  g_object_unref(provider);
}

}  // namespace platform
