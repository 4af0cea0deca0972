#include "platform/Launcher.h"

#include <gio/gio.h>

#include <stdexcept>

namespace platform {
namespace {
std::function<void(const std::string&)>& testLauncher() {
  static std::function<void(const std::string&)> launcher;
  return launcher;
}
}  // namespace

void launchDefaultForUri(const std::string& uri) {
  if (testLauncher()) return testLauncher()(uri);
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
    std::string message = error ? error->message : "No application can open this address";
    g_clear_error(&error);
    throw std::runtime_error(message);
  }
}

void setUriLauncherForTesting(std::function<void(const std::string&)> launcher) { testLauncher() = std::move(launcher); }

}  // namespace platform
