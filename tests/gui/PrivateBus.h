#pragma once
#include <string>

// A message bus of the test's own (dbus-daemon), for a bus that the test must not
// share with the machine, such as a stand-in for the system bus. Anyone may own
// any name and send anything on it. Stopped at the end.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Where to connect, once the bus takes connections; "" when it did not start.
  const std::string& address() const { return address_; }

 private:
  std::string folder_;
  std::string address_;
  int pid_ = -1;
};
