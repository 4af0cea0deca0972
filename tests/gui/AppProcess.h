#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// velunar started from its binary against a service host, with more options if
// given, in the test's home, its standard error into `errorFile` if given;
// killed at the end if still running.
class AppProcess {
 public:
  explicit AppProcess(const std::string& serviceHost, const std::vector<std::string>& options = {},
                      const std::string& errorFile = {});
  ~AppProcess();
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  bool started() const { return pid_ > 0; }
  int pid() const { return pid_; }
  // Keys into the process's window, as a user types them (X11 only).
  bool press(const std::string& keys) const;
  // Text typed into the focused field of the process's window (X11 only).
  bool type(const std::string& text) const;
  // The X11 id of the process's visible window, waiting until it shows; "" when it does not.
  std::string window() const;
  bool ended();
  bool endedWell() const;

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};
