#include "platform/Toolkit.h"

#include <gtk/gtk.h>
#include <gtkmm/init.h>

namespace platform {

void initToolkit() {
  gtk_init();
  Gtk::init_gtkmm_internals();
}

}  // namespace platform
