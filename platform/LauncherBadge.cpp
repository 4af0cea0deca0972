#include "platform/LauncherBadge.h"

#include <gio/gio.h>

#include <string>

namespace platform {

void LauncherBadge::setCount(long count) {
  GApplication* app = g_application_get_default();
  GDBusConnection* bus = app ? g_application_get_dbus_connection(app) : nullptr;
  const char* path = app ? g_application_get_dbus_object_path(app) : nullptr;
  if (!bus || !path) return;
  const std::string uri = std::string("application://") + g_application_get_application_id(app) + ".desktop";
  GVariantBuilder properties;
  g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&properties, "{sv}", "count", g_variant_new_int64(count));
  g_variant_builder_add(&properties, "{sv}", "count-visible", g_variant_new_boolean(count > 0));
  // A bus that has gone away leaves the badge as it was; nothing to tell the user.
  g_dbus_connection_emit_signal(bus, nullptr, path, "com.canonical.Unity.LauncherEntry", "Update",
                                g_variant_new("(sa{sv})", uri.c_str(), &properties), nullptr);
}

}  // namespace platform
