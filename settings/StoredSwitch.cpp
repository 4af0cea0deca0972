/*
 * Maps on/off settings to text in MyRoaming, each switch pairing a key with its default. Reading
 * falls back to that default, while errors from writing reach the caller.
 */
#include "settings/StoredSwitch.h"

#include "platform/Text.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"

namespace Velunar {

StoredSwitch StoredSwitch::mediaFullScreen() { return {RoamingFields::MEDIA_FULL_SCREEN_TYPE, true}; }
StoredSwitch StoredSwitch::lockWithSession() { return {RoamingFields::LOCK_WITH_SESSION, true}; }
StoredSwitch StoredSwitch::keepRunningInBackground() { return {RoamingFields::KEEP_RUNNING_IN_BACKGROUND, false}; }

bool StoredSwitch::read() const {
  try {
    // An absent key reads as "", which parse() rejects just as it does "1", so both give the
    // default.
    return parse(MyRoaming::getRoamingField(key_, "")).value_or(byDefault_);
  } catch (...) {
    return byDefault_;
  }
}

void StoredSwitch::write(bool value) const { MyRoaming::setRoamingField(key_, value ? "True" : "False"); }

std::optional<bool> StoredSwitch::parse(const std::string& text) {
  const std::string lower = platform::lowerCase(text);
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

}  // namespace Velunar
