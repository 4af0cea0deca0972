#pragma once
#include <optional>
#include <string>

namespace Velunar {

// Whether media of the web client that asks for full screen takes the whole
// window: the "MediaFullscreenType" setting, stored as "True" or "False".
class MediaFullScreenSetting {
 public:
  // The stored value; true when it is absent, unreadable or not a boolean.
  static bool read();
  static void write(bool value);
  // "True" and "False" in any letter case; nothing for any other text.
  static std::optional<bool> parse(const std::string& text);
};

}  // namespace Velunar
