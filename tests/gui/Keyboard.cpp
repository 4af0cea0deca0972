#include "Keyboard.h"

#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>

#include <stdexcept>

#include "Command.h"
#include "support/MainLoop.h"

Keyboard::Keyboard(GtkWindow* window) : window_(window) {}

void Keyboard::type(const std::string& text) const { run("type", text); }

void Keyboard::press(const std::string& key) const { run("key", key); }

void Keyboard::run(const std::string& command, const std::string& argument) const {
  // The surface exists only once the window is realized, so show the window before sending keys.
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window_));
  const std::string window = std::to_string(gdk_x11_surface_get_xid(surface));
  if (!runCommand({"xdotool", "windowfocus", "--sync", window, command, "--delay", "40", argument}))
    throw std::runtime_error("xdotool failed");
  // Let the application handle what the last events caused.
  platform::iterateFor(std::chrono::milliseconds(50));
}
