#include "support/Toolkit.h"

#include <gtk/gtk.h>
#include <gtkmm/init.h>

#include "platform/Locale.h"
#include "platform/SessionBus.h"

namespace platform {

void initToolkit() {
  useSessionBusIfReachable();
  gtk_init();
  Gtk::init_gtkmm_internals();
  initLocale();
}

}  // namespace platform
