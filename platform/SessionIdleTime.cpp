#include "platform/SessionIdleTime.h"

#include <gio/gio.h>

#include <memory>

#include "platform/Dispatch.h"

namespace platform {
namespace {
using Answered = std::function<void(std::optional<std::chrono::milliseconds>)>;

// A service that hangs must not keep the lock waiting for long.
constexpr int kTimeoutMs = 2000;

void answer(gpointer data, std::optional<std::chrono::milliseconds> idle) {
  const std::unique_ptr<Answered> answered(static_cast<Answered*>(data));
  guarded([&] { (*answered)(idle); });
}

void onReply(GObject* bus, GAsyncResult* result, gpointer data) {
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
  if (!reply) return answer(data, std::nullopt);
  guint64 idle = 0;
  g_variant_get(reply, "(t)", &idle);
  g_variant_unref(reply);
  answer(data, std::chrono::milliseconds(idle));
}

// No bus is no error: the session simply tells nothing.
void onBus(GObject*, GAsyncResult* result, gpointer data) {
  GDBusConnection* bus = g_bus_get_finish(result, nullptr);
  if (!bus) return answer(data, std::nullopt);
  g_dbus_connection_call(bus, "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
                         "org.gnome.Mutter.IdleMonitor", "GetIdletime", nullptr, G_VARIANT_TYPE("(t)"),
                         G_DBUS_CALL_FLAGS_NO_AUTO_START, kTimeoutMs, nullptr, onReply, data);
  g_object_unref(bus);
}
}  // namespace

void askSessionIdleTime(Answered answered) {
  g_bus_get(G_BUS_TYPE_SESSION, nullptr, onBus, new Answered(std::move(answered)));
}

}  // namespace platform
