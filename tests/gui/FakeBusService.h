#pragma once
#include <functional>
#include <string>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GVariant GVariant;

// A stand-in for a desktop service in a test: a connection of its own to a bus,
// the well-known name it owns there, the signals it sends and the method calls
// it answers. Calls are answered while the test's main loop runs.
class FakeBusService {
 public:
  // What a method call is answered with: a reply tuple (floating, of the method's
  // out signature), or nullptr for an error reply.
  using Handler = std::function<GVariant*(GVariant* arguments)>;

  // Connects to the bus at `address` (see sessionBusAddress()) and, unless `name`
  // is empty, owns that name; ready() tells whether both worked.
  FakeBusService(const std::string& address, const std::string& name);
  ~FakeBusService();
  FakeBusService(const FakeBusService&) = delete;
  FakeBusService& operator=(const FakeBusService&) = delete;

  static std::string sessionBusAddress();

  bool ready() const { return ready_; }
  // This connection's unique name on the bus.
  std::string uniqueName() const;

  // Sends a signal to whoever listens; `arguments` in GVariant text, e.g. "(true,)", or "" for none.
  bool emit(const std::string& path, const std::string& interface, const std::string& member,
            const std::string& arguments = "");
  // Answers every call of `interface`.`method` on `path`, whose arguments are of the
  // signature `in` (e.g. "u") and reply of `out` (e.g. "o"). Once per path and interface.
  bool answer(const std::string& path, const std::string& interface, const std::string& method, const std::string& in,
              const std::string& out, Handler handler);

  // Whether some connection on the bus listens for `member` signals from `path`, by the bus's match rules.
  bool hasListener(const std::string& member, const std::string& path) const;
  // Waits until every message this service sent before has reached the connection
  // `peer` (a unique name); for one in this process, what it received is then
  // queued on the main loop.
  bool reached(const std::string& peer) const;

 private:
  GDBusConnection* connection_ = nullptr;
  std::vector<unsigned> registrations_;
  bool ready_ = false;
};
