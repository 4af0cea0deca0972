#include "app/Commands.h"

#include <glib/gi18n-lib.h>

namespace Velunar {

const std::vector<platform::Shortcut>& commands() {
  static const std::vector<platform::Shortcut> table = {
      {"win.lock", {"<Control>l"}, N_("Lock")},
      {"win.reload", {"F5", "<Control>r"}, N_("Reload")},
      {"win.screenshot", {"<Control><Shift>s"}, N_("Screenshot")},
      {"win.fullscreen", {"F11"}, N_("Full screen")},
      {"win.find", {"<Control>f"}, N_("Find in page")},
      {"win.zoom-in", {"<Control>plus", "<Control>equal", "<Control>KP_Add"}, N_("Zoom in")},
      {"win.zoom-out", {"<Control>minus", "<Control>KP_Subtract"}, N_("Zoom out")},
      {"win.zoom-reset", {"<Control>0"}, N_("Reset zoom")},
      {"app.preferences", {"<Control>comma"}, N_("Settings")},
      {"app.shortcuts", {"<Control>question"}, N_("Keyboard shortcuts")},
      {"app.about", {}, N_("About Velunar")},
      {"app.quit", {"<Control>q"}, N_("Quit")},
  };
  return table;
}

}  // namespace Velunar
