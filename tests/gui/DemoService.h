#pragma once
#include <string>
#include <vector>

// velunar-demo started on a free loopback port for one test, stopped at the end.
class DemoService {
 public:
  explicit DemoService(std::vector<std::string> arguments = {});
  ~DemoService();
  DemoService(const DemoService&) = delete;
  DemoService& operator=(const DemoService&) = delete;

  // "127.0.0.1:PORT", what the application takes as its service host.
  const std::string& hostAndPort() const { return hostAndPort_; }
  int port() const { return port_; }
  // The requests the service received, one JSON object a line.
  std::string requests() const;
  // The requests for the page itself ("/"), in the order they came.
  std::vector<std::string> pageRequests() const;
  // A control request to a plain-HTTP service, e.g. "/__demo/mode?status=404".
  void post(const std::string& target) const;

 private:
  int pid_ = -1;
  int port_ = 0;
  std::string hostAndPort_;
  std::string folder_;
  std::string logFile_;
};
