/*
 * Wraps a GTK spinner and switches its spinning and its visibility together, so an inactive ring
 * takes no room.
 */
#include "platform/ProgressRing.h"

#include <gtk/gtk.h>

namespace platform {

bool ProgressRing::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_SPINNER); }

ProgressRing ProgressRing::create() {
  ProgressRing ring(gtk_spinner_new());
  // GTK 4 widgets start out visible, so a new ring has to be hidden explicitly.
  ring.setIsActive(false);
  return ring;
}

bool ProgressRing::IsActive() const {
  gboolean spinning = FALSE;
  g_object_get(widget_, "spinning", &spinning, nullptr);
  return spinning;
}

void ProgressRing::setIsActive(bool value) {
  gtk_spinner_set_spinning(GTK_SPINNER(widget_), value);
  gtk_widget_set_visible(widget_, value);
}

}  // namespace platform
