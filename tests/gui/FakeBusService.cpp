/*
 * Plays a desktop service on a bus over a private GDBus connection. The constructor connects and,
 * if asked, claims a name; on failure there the other methods return false or an empty result.
 * Signals are sent from GVariant text, and methods are answered through objects registered from
 * generated introspection XML, each with its handler as user data. Two synchronous queries let a
 * test order its steps: whether somebody listens yet, and whether a peer has received what was
 * sent.
 */
#include "FakeBusService.h"

#include <gio/gio.h>

#include <memory>

namespace {
constexpr char kBus[] = "org.freedesktop.DBus";
constexpr char kBusPath[] = "/org/freedesktop/DBus";
// With this flag a request for a name that is taken fails at once instead of waiting in the bus's
// queue.
constexpr guint32 kDoNotQueue = 4;
constexpr guint32 kPrimaryOwner = 1;

// The introspection arguments of one direction, one per complete type of `signature`.
std::string argumentsXml(const std::string& signature, const char* direction) {
  std::string xml;
  // The parentheses turn a list of types into one tuple type whose items can be walked: "su"
  // becomes "(su)" and gives "s" and "u". An empty signature becomes "()" and gives no arguments.
  const std::string tuple = "(" + signature + ")";
  if (!g_variant_type_string_is_valid(tuple.c_str())) return xml;
  const GVariantType* type = G_VARIANT_TYPE(tuple.c_str());
  for (const GVariantType* item = g_variant_type_first(type); item; item = g_variant_type_next(item)) {
    // The peeked string runs on past the item, so its length has to be given.
    const std::string text(g_variant_type_peek_string(item), g_variant_type_get_string_length(item));
    xml += "<arg type='" + text + "' direction='" + direction + "'/>";
  }
  return xml;
}

void onMethodCall(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* arguments,
                  GDBusMethodInvocation* invocation, gpointer data) {
  // The handler's floating reply is taken over by the invocation. Without a reply the caller gets
  // an error, so it need not wait for its timeout.
  if (GVariant* reply = (*static_cast<FakeBusService::Handler*>(data))(arguments))
    g_dbus_method_invocation_return_value(invocation, reply);
  else
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed", "Refused by the test.");
}

const GDBusInterfaceVTable kVTable = {onMethodCall, nullptr, nullptr, {}};

// A bus call's reply, or nullptr.
GVariant* callBus(GDBusConnection* connection, const char* destination, const char* path, const char* interface,
                  const char* method, GVariant* arguments, const char* replyType) {
  // Blocks for up to 20 seconds and does not start an absent service. A reply of another type than
  // `replyType` also gives nullptr; any other reply has to be released by the caller.
  return g_dbus_connection_call_sync(connection, destination, path, interface, method, arguments,
                                     G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NO_AUTO_START, 20000, nullptr,
                                     nullptr);
}
}  // namespace

FakeBusService::FakeBusService(const std::string& address, const std::string& name) {
  // A connection of its own, not the process's shared one, so it has a separate unique name and
  // can be closed freely. The message bus flag makes GDBus say Hello, which is how the bus assigns
  // that name.
  connection_ = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (!connection_) return;
  if (name.empty()) {
    ready_ = true;
    return;
  }
  GVariant* reply = callBus(connection_, kBus, kBusPath, kBus, "RequestName",
                            g_variant_new("(su)", name.c_str(), kDoNotQueue), "(u)");
  if (!reply) return;
  guint32 result = 0;
  g_variant_get(reply, "(u)", &result);
  g_variant_unref(reply);
  // Any other result means that the name belongs to someone else, and ready() stays false.
  ready_ = result == kPrimaryOwner;
}

FakeBusService::~FakeBusService() {
  if (!connection_) return;
  for (guint id : registrations_) g_dbus_connection_unregister_object(connection_, id);
  // The bus releases the owned name when the connection closes, so the next test can claim it.
  g_dbus_connection_close_sync(connection_, nullptr, nullptr);
  g_object_unref(connection_);
}

std::string FakeBusService::sessionBusAddress() {
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  std::string text = address ? address : "";
  g_free(address);
  return text;
}

std::string FakeBusService::uniqueName() const {
  const char* name = connection_ ? g_dbus_connection_get_unique_name(connection_) : nullptr;
  return name ? name : "";
}

bool FakeBusService::emit(const std::string& path, const std::string& interface, const std::string& member,
                          const std::string& arguments) {
  if (!connection_) return false;
  GVariant* parameters = nullptr;
  // The type comes from the text itself: "(true,)" is a tuple of one boolean. Text that does not
  // parse sends nothing.
  if (!arguments.empty() && !(parameters = g_variant_parse(nullptr, arguments.c_str(), nullptr, nullptr, nullptr)))
    return false;
  const bool sent = g_dbus_connection_emit_signal(connection_, nullptr, path.c_str(), interface.c_str(),
                                                  member.c_str(), parameters, nullptr);
  // A parsed value is not floating, so the signal call does not take it over.
  if (parameters) g_variant_unref(parameters);
  // Flushing makes sure the signal has left this process when the method returns.
  return sent && g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
}

bool FakeBusService::answer(const std::string& path, const std::string& interface, const std::string& method,
                            const std::string& in, const std::string& out, Handler handler) {
  if (!connection_) return false;
  // Describes an interface with this one method; GDBus checks incoming calls against it before the
  // handler runs.
  const std::string xml = "<node><interface name='" + interface + "'><method name='" + method + "'>" +
                          argumentsXml(in, "in") + argumentsXml(out, "out") + "</method></interface></node>";
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(xml.c_str(), nullptr);
  if (!node) return false;
  // The registration frees the handler when it ends.
  const guint id = g_dbus_connection_register_object(
      connection_, path.c_str(), node->interfaces[0], &kVTable, new Handler(std::move(handler)),
      [](gpointer data) { delete static_cast<Handler*>(data); }, nullptr);
  // The registration holds its own reference to the interface description, so the node can go.
  g_dbus_node_info_unref(node);
  // Zero means that the registration failed, as when the path already has this interface.
  if (id == 0) return false;
  registrations_.push_back(id);
  return true;
}

bool FakeBusService::hasListener(const std::string& member, const std::string& path) const {
  if (!connection_) return false;
  GVariant* reply =
      callBus(connection_, kBus, kBusPath, "org.freedesktop.DBus.Debug.Stats", "GetAllMatchRules", nullptr, "(a{sas})");
  if (!reply) return false;
  bool found = false;
  GVariantIter* owners = nullptr;
  g_variant_get(reply, "(a{sas})", &owners);
  const char* owner = nullptr;
  GVariantIter* rules = nullptr;
  // The loop runs to its end even after a match: g_variant_iter_loop frees its current values on
  // the next step, and breaking out would leak them.
  while (g_variant_iter_loop(owners, "{&sas}", &owner, &rules)) {
    const char* rule = nullptr;
    while (g_variant_iter_loop(rules, "&s", &rule)) {
      const std::string text = rule;
      // Both parts have to stand in the same rule. The quotes make the match exact, so "Changed"
      // does not match a rule for "ChangedAll", and a rule that names no path does not count.
      found = found || (text.find("member='" + member + "'") != std::string::npos &&
              text.find("path='" + path + "'") != std::string::npos);
    }
  }
  g_variant_iter_free(owners);
  g_variant_unref(reply);
  return found;
}

bool FakeBusService::reached(const std::string& peer) const {
  if (!connection_) return false;
  // The bus keeps the order of messages between two connections, so when the Ping is answered, the
  // signals sent before it have arrived as well.
  GVariant* reply = callBus(connection_, peer.c_str(), "/", "org.freedesktop.DBus.Peer", "Ping", nullptr, "()");
  if (!reply) return false;
  g_variant_unref(reply);
  return true;
}
