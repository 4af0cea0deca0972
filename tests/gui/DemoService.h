#pragma once
#include <string>
#include <sys/types.h>

// The velunar-demo stand-in for the service, on a free loopback port, for the
// life of the object.
class DemoService {
 public:
  DemoService();
  ~DemoService();
  DemoService(const DemoService&) = delete;
  DemoService& operator=(const DemoService&) = delete;

  // "127.0.0.1:PORT", as the application's service host.
  const std::string& host() const { return host_; }

 private:
  void stop();

  pid_t pid_ = -1;
  std::string host_;
};
