#include "WindowManager.h"

#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "Command.h"

WindowManager::WindowManager() {
  folder_ = (std::filesystem::temp_directory_path() / "velunar-wm-XXXXXX").string();
  if (!mkdtemp(folder_.data())) throw std::runtime_error("mkdtemp failed");
  const std::string readyFile = folder_ + "/ready";
  pid_ = startProgram({"openbox", "--sm-disable", "--startup", "touch '" + readyFile + "'"});
  if (pid_ < 0) throw std::runtime_error("cannot start openbox");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Checked every 20 ms for up to 20 seconds.
  while (!std::filesystem::exists(readyFile)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window manager did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool WindowManager::activate(const std::string& window) {
  return runCommand({"xdotool", "windowactivate", "--sync", window});
}

bool WindowManager::activate(GtkWindow* window) {
  return activate(std::to_string(gdk_x11_surface_get_xid(gtk_native_get_surface(GTK_NATIVE(window)))));
}

WindowManager::~WindowManager() {
  stopProgram(pid_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}
