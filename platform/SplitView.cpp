#include "platform/SplitView.h"

#include <gtk/gtk.h>

namespace platform {
namespace {
// The layout gives the split view as an overlay whose overlay child is the
// pane, wrapped in a revealer.
GtkRevealer* paneOf(GtkWidget* overlay) {
  for (GtkWidget* child = gtk_widget_get_first_child(overlay); child; child = gtk_widget_get_next_sibling(child))
    if (GTK_IS_REVEALER(child)) return GTK_REVEALER(child);
  return nullptr;
}
}  // namespace

bool SplitView::IsPaneOpen() const {
  GtkRevealer* pane = paneOf(widget_);
  return pane && gtk_revealer_get_reveal_child(pane);
}

void SplitView::setIsPaneOpen(bool value) {
  if (GtkRevealer* pane = paneOf(widget_)) {
    gtk_revealer_set_reveal_child(pane, value);
    // A closed pane takes no pointer input and no keyboard focus.
    gtk_widget_set_can_target(GTK_WIDGET(pane), value);
    gtk_widget_set_can_focus(GTK_WIDGET(pane), value);
  }
}

}  // namespace platform
