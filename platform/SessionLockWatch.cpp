#include "platform/SessionLockWatch.h"

#include <gio/gio.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "platform/Event.h"

namespace platform {
namespace {
constexpr char kLogin[] = "org.freedesktop.login1";
constexpr char kLoginPath[] = "/org/freedesktop/login1";
constexpr char kLoginManager[] = "org.freedesktop.login1.Manager";
constexpr char kLoginSession[] = "org.freedesktop.login1.Session";

// Where a signal comes from, and which.
struct SignalSource {
  const char* name;
  const char* path;
  const char* interface;
  const char* member;
};
// ActiveChanged(b) and PrepareForSleep(b) lock on true alone.
constexpr SignalSource kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "ActiveChanged"},
};
constexpr SignalSource kPrepareForSleep = {kLogin, kLoginPath, kLoginManager, "PrepareForSleep"};
}  // namespace

// Lives as long as the watch; every callback from the buses holds only a weak
// reference to it, so one that arrives after the watch is gone does nothing.
struct SessionLockWatch::Buses : std::enable_shared_from_this<Buses> {
  using Weak = std::weak_ptr<Buses>;

  Event<> locking;
  GCancellable* cancellable = g_cancellable_new();
  std::vector<std::pair<GDBusConnection*, guint>> subscriptions;

  ~Buses() {
    g_cancellable_cancel(cancellable);
    for (auto [bus, id] : subscriptions) {
      g_dbus_connection_signal_unsubscribe(bus, id);
      g_object_unref(bus);
    }
    g_object_unref(cancellable);
  }

  // Not cancelled with the watch: the connection is the process's shared one, and a
  // cancelled first connection would leave it failed for everyone after.
  void connect() {
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, onSessionBus, new Weak(weak_from_this()));
    g_bus_get(G_BUS_TYPE_SYSTEM, nullptr, onSystemBus, new Weak(weak_from_this()));
  }

  // Naming the sender's well-known name makes the bus library pass on only what its owner sends.
  void listen(GDBusConnection* bus, const SignalSource& signal, GDBusSignalCallback callback) {
    const guint id = g_dbus_connection_signal_subscribe(bus, signal.name, signal.interface, signal.member, signal.path,
                                                        nullptr, G_DBUS_SIGNAL_FLAGS_NONE, callback,
                                                        new Weak(weak_from_this()), deleteWeak);
    subscriptions.emplace_back(G_DBUS_CONNECTION(g_object_ref(bus)), id);
  }

  // The watch behind a one-shot callback's data, which it frees; null once the watch is gone.
  static std::shared_ptr<Buses> taken(gpointer data) {
    const std::unique_ptr<Weak> weak(static_cast<Weak*>(data));
    return weak->lock();
  }
  static void deleteWeak(gpointer data) { delete static_cast<Weak*>(data); }
  static void raise(gpointer data) {
    if (auto self = static_cast<Weak*>(data)->lock()) self->locking.raise();
  }

  // No bus is no error: there is simply nothing to watch.
  static void onSessionBus(GObject*, GAsyncResult* result, gpointer data) {
    auto self = taken(data);
    GDBusConnection* bus = g_bus_get_finish(result, nullptr);
    if (!bus) return;
    if (self)
      for (const SignalSource& screenSaver : kScreenSavers) self->listen(bus, screenSaver, onSwitchedOn);
    g_object_unref(bus);
  }

  static void onSystemBus(GObject*, GAsyncResult* result, gpointer data) {
    auto self = taken(data);
    GDBusConnection* bus = g_bus_get_finish(result, nullptr);
    if (!bus) return;
    if (self) {
      self->listen(bus, kPrepareForSleep, onSwitchedOn);
      g_dbus_connection_call(bus, kLogin, kLoginPath, kLoginManager, "GetSessionByPID",
                             g_variant_new("(u)", static_cast<guint32>(getpid())), G_VARIANT_TYPE("(o)"),
                             G_DBUS_CALL_FLAGS_NONE, -1, self->cancellable, onOwnSession, new Weak(self));
    }
    g_object_unref(bus);
  }

  // Only this process's own session: another user's lock is none of ours.
  static void onOwnSession(GObject* source, GAsyncResult* result, gpointer data) {
    auto self = taken(data);
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
    if (!reply) return;
    if (self) {
      const char* path = nullptr;
      g_variant_get(reply, "(&o)", &path);
      self->listen(G_DBUS_CONNECTION(source), {kLogin, path, kLoginSession, "Lock"}, onSessionLock);
    }
    g_variant_unref(reply);
  }

  static void onSwitchedOn(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                           gpointer data) {
    gboolean on = FALSE;
    if (g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)"))) g_variant_get(parameters, "(b)", &on);
    if (on) raise(data);
  }

  static void onSessionLock(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant*,
                            gpointer data) {
    raise(data);
  }
};

SessionLockWatch::SessionLockWatch() : buses_(std::make_shared<Buses>()) { buses_->connect(); }

SessionLockWatch::~SessionLockWatch() = default;

Subscription SessionLockWatch::onSessionLocking(std::function<void()> handler) {
  return buses_->locking.subscribe(std::move(handler));
}

}  // namespace platform
