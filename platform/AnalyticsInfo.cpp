/*
 * Finds the device family from the machine's chassis, asking /etc/machine-info first and the
 * hostnamed service second, and keeps the first answer for the life of the process.
 */
#include "platform/AnalyticsInfo.h"

#include <gio/gio.h>

#include <fstream>
#include <sstream>

namespace platform {
namespace {
std::string chassisFromHostnamed() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
  if (!bus) return "";
  // Blocks the calling thread for up to 500 ms; an error or a timeout gives no reply and so an
  // empty chassis.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.hostname1", "/org/freedesktop/hostname1", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.freedesktop.hostname1", "Chassis"), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, 500,
      nullptr, nullptr);
  g_object_unref(bus);
  if (!reply) return "";
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  // The string belongs to the variant, so it is copied before the two unrefs.
  std::string chassis = g_variant_is_of_type(value, G_VARIANT_TYPE_STRING) ? g_variant_get_string(value, nullptr) : "";
  g_variant_unref(value);
  g_variant_unref(reply);
  return chassis;
}
}  // namespace

std::string AnalyticsInfo::chassisFromMachineInfo(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  std::string chassis;
  while (std::getline(lines, line)) {
    if (line.rfind("CHASSIS=", 0) != 0) continue;
    // A later CHASSIS line replaces an earlier one. The value "handset" in quotes has 9 characters
    // and keeps the middle 7; a lone quote mark is left as it is.
    chassis = line.substr(8);
    if (chassis.size() >= 2 && (chassis.front() == '"' || chassis.front() == '\'') && chassis.back() == chassis.front())
      chassis = chassis.substr(1, chassis.size() - 2);
  }
  return chassis;
}

std::string AnalyticsInfo::DeviceFamily() {
  static const std::string family = [] {
    std::ifstream file("/etc/machine-info");
    std::stringstream text;
    text << file.rdbuf();
    std::string chassis = chassisFromMachineInfo(text.str());
    if (chassis.empty()) chassis = chassisFromHostnamed();
    return chassis == "handset" ? MobileFamily : DesktopFamily;
  }();
  return family;
}

}  // namespace platform
