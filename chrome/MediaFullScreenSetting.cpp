/*
 * Translates between a boolean and its text in roaming storage; read() goes through parse(), so
 * the letter case of the stored text does not matter.
 */
#include "chrome/MediaFullScreenSetting.h"

#include "platform/Text.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"

namespace Velunar {

bool MediaFullScreenSetting::read() {
  try {
    return parse(MyRoaming::getRoamingField(RoamingFields::MEDIA_FULL_SCREEN_TYPE, "True")).value_or(true);
  } catch (...) {
    return true;
  }
}

// A failure to store reaches the caller, while read() turns its failures into true.
void MediaFullScreenSetting::write(bool value) {
  MyRoaming::setRoamingField(RoamingFields::MEDIA_FULL_SCREEN_TYPE, value ? "True" : "False");
}

std::optional<bool> MediaFullScreenSetting::parse(const std::string& text) {
  const std::string lower = platform::lowerCase(text);
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

}  // namespace Velunar
