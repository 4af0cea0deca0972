#pragma once
#include <string>

namespace Velunar {

// "Start when I log in": an XDG autostart entry that starts the application in the
// background when the user logs in. The entry is the setting; nothing else stores it.
class StartAtLogin {
 public:
  // userConfigFolder()/autostart/<application id>.desktop
  static std::string entryPath();
  // Whether the entry is there.
  static bool read();
  // Writes or removes the entry; a failure is logged and leaves it as it was.
  static void write(bool on);
};

}  // namespace Velunar
