#include "settings/StartAtLogin.h"

#include <errno.h>
#include <glib.h>
#include <glib/gstdio.h>

#include "settings/BuildConfig.h"
#include "settings/Settings.h"

namespace Velunar {

std::string StartAtLogin::entryPath() {
  return Settings::userConfigFolder() + "/autostart/" + BuildConfig::applicationId + ".desktop";
}

bool StartAtLogin::read() { return g_file_test(entryPath().c_str(), G_FILE_TEST_EXISTS); }

void StartAtLogin::write(bool on) {
  const std::string path = entryPath();
  if (!on) {
    if (g_unlink(path.c_str()) != 0 && errno != ENOENT)
      g_warning("Could not remove the autostart entry %s: %s", path.c_str(), g_strerror(errno));
    return;
  }
  const std::string entry = std::string("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Velunar\n"
                                        "Comment=Starts Velunar in the background when you log in\n"
                                        "Exec=velunar --background\n"
                                        "Icon=") +
                            BuildConfig::applicationId +
                            "\n"
                            "Terminal=false\n"
                            "X-GNOME-Autostart-enabled=true\n";
  g_autofree char* folder = g_path_get_dirname(path.c_str());
  GError* error = nullptr;
  if (g_mkdir_with_parents(folder, 0700) != 0)
    g_warning("Could not make the autostart folder %s: %s", folder, g_strerror(errno));
  else if (!g_file_set_contents(path.c_str(), entry.data(), static_cast<gssize>(entry.size()), &error)) {
    g_warning("Could not write the autostart entry: %s", error->message);
    g_error_free(error);
  }
}

}  // namespace Velunar
