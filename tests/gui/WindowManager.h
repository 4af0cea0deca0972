#pragma once
#include <string>

// An openbox window manager on the test's display while this object lives:
// full screen and window focus need one.
class WindowManager {
 public:
  // Throws std::runtime_error when the window manager does not start.
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  int pid_ = -1;
  std::string folder_;
};
