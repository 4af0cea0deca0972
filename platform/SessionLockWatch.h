#pragma once
#include <functional>
#include <memory>

#include "platform/Subscription.h"

namespace platform {

// Tells when the user's desktop session locks: the screen saver turns on (under
// its freedesktop or its GNOME name, on the session bus), the machine is about
// to sleep, or logind locks the session this process runs in (system bus).
// Only the owner of each service's well-known name is listened to. It connects
// to the buses in the background; without a bus or a service, nothing comes.
class SessionLockWatch {
 public:
  SessionLockWatch();
  ~SessionLockWatch();
  SessionLockWatch(const SessionLockWatch&) = delete;
  SessionLockWatch& operator=(const SessionLockWatch&) = delete;

  [[nodiscard]] Subscription onSessionLocking(std::function<void()> handler);

 private:
  struct Buses;
  std::shared_ptr<Buses> buses_;
};

}  // namespace platform
