#include "platform/SessionBus.h"

#include <gio/gio.h>

namespace platform {
namespace {

GDBusConnection* connectToSessionBus() {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    g_message("No session bus: %s", error->message);
    g_error_free(error);
  }
  return bus;
}

GDBusConnection* reachableSessionBus() {
  if (GDBusConnection* bus = connectToSessionBus()) return bus;
  if (!g_getenv("DBUS_SESSION_BUS_ADDRESS")) return nullptr;
  // Without the address the library looks where it would have without one (the
  // runtime folder, the X server's), as the application object does after us.
  g_unsetenv("DBUS_SESSION_BUS_ADDRESS");
  return connectToSessionBus();
}

}  // namespace

bool useSessionBusIfReachable() {
  // Kept for the process's life: the application object and the toolkit take this same
  // shared connection instead of opening another.
  static GDBusConnection* const bus = reachableSessionBus();
  // GTK names its accessible objects after the application's path on the session bus;
  // without one it would publish them under no name at all.
  if (!bus) g_setenv("GTK_A11Y", "none", TRUE);
  return bus != nullptr;
}

}  // namespace platform
