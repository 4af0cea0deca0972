#include "platform/DeviceChassis.h"

#include <gio/gio.h>

#include <sstream>
#include <string>

namespace platform {
namespace {

// The last CHASSIS= line of machine-info's shell-style assignments, unquoted.
std::string chassisFromMachineInfo() {
  gchar* contents = nullptr;
  if (!g_file_get_contents("/etc/machine-info", &contents, nullptr, nullptr)) return "";
  std::istringstream lines(contents);
  g_free(contents);
  std::string line, chassis;
  while (std::getline(lines, line)) {
    if (line.rfind("CHASSIS=", 0) != 0) continue;
    gchar* unquoted = g_shell_unquote(line.c_str() + 8, nullptr);
    chassis = unquoted ? unquoted : "";
    g_free(unquoted);
  }
  return chassis;
}

std::string chassisFromHostnamed() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
  if (!bus) return "";
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.hostname1", "/org/freedesktop/hostname1", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.freedesktop.hostname1", "Chassis"), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, 500,
      nullptr, nullptr);
  g_object_unref(bus);
  if (!reply) return "";
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  std::string chassis = g_variant_is_of_type(value, G_VARIANT_TYPE_STRING) ? g_variant_get_string(value, nullptr) : "";
  g_variant_unref(value);
  g_variant_unref(reply);
  return chassis;
}

}  // namespace

bool isHandset() {
  static const bool handset = [] {
    std::string chassis = chassisFromMachineInfo();
    if (chassis.empty()) chassis = chassisFromHostnamed();
    return chassis == "handset";
  }();
  return handset;
}

}  // namespace platform
