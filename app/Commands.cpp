#include "app/Commands.h"

namespace Velunar {

const std::vector<platform::Shortcut>& commands() {
  static const std::vector<platform::Shortcut> table = {
      {"win.lock", {"<Control>l"}, "Lock"},
      {"win.reload", {"F5", "<Control>r"}, "Reload"},
      {"win.screenshot", {"<Control><Shift>s"}, "Screenshot"},
      {"win.fullscreen", {"F11"}, "Full screen"},
      {"win.zoom-in", {"<Control>plus", "<Control>equal", "<Control>KP_Add"}, "Zoom in"},
      {"win.zoom-out", {"<Control>minus", "<Control>KP_Subtract"}, "Zoom out"},
      {"win.zoom-reset", {"<Control>0"}, "Reset zoom"},
      {"app.preferences", {"<Control>comma"}, "Settings"},
      {"app.shortcuts", {"<Control>question"}, "Keyboard shortcuts"},
      {"app.about", {}, "About Velunar"},
      {"app.quit", {"<Control>q"}, "Quit"},
  };
  return table;
}

}  // namespace Velunar
