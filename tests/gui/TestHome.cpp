#include "TestHome.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

TestHome::TestHome() {
  std::string name = (std::filesystem::temp_directory_path() / "velunar-gui-XXXXXX").string();
  // The engine's sandbox finds the compositor only as a name in the runtime folder. Found before
  // this home replaces the runtime folder: a home made in a test's own process follows the link
  // its parent's home made.
  static const std::string compositor = [] {
    const char* display = getenv("WAYLAND_DISPLAY");
    if (!display || !display[0]) return std::string();
    if (display[0] == '/') return std::string(display);
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    const auto socket = std::filesystem::canonical(std::string(runtime ? runtime : ".") + "/" + display, error);
    return error ? std::string() : socket.string();
  }();
  if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
  path_ = name;
  for (const char* folder : {"config", "data", "cache", "runtime"})
    std::filesystem::create_directories(path_ + "/" + folder);
  std::filesystem::permissions(path_ + "/runtime", std::filesystem::perms::owner_all);
  setenv("HOME", path_.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (path_ + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (path_ + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (path_ + "/cache").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (path_ + "/runtime").c_str(), 1);
  if (!compositor.empty()) {
    const std::string name = std::filesystem::path(compositor).filename().string();
    std::filesystem::create_symlink(compositor, path_ + "/runtime/" + name);
    setenv("WAYLAND_DISPLAY", name.c_str(), 1);
  }
}

TestHome::~TestHome() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
