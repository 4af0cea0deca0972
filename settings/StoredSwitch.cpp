#include "settings/StoredSwitch.h"

#include <glib.h>

#include "platform/Text.h"
#include "settings/Settings.h"

namespace Velunar {

StoredSwitch StoredSwitch::mediaFullScreen() { return {Settings::MEDIA_FULL_SCREEN_TYPE, true}; }
StoredSwitch StoredSwitch::lockWithSession() { return {Settings::LOCK_WITH_SESSION, true}; }
StoredSwitch StoredSwitch::keepRunningInBackground() { return {Settings::KEEP_RUNNING_IN_BACKGROUND, false}; }

bool StoredSwitch::read() const {
  try {
    return parse(Settings::current().get(key_, "")).value_or(byDefault_);
  } catch (const std::exception& error) {
    g_warning("The setting %s could not be read, so its default holds: %s", key_.c_str(), error.what());
    return byDefault_;
  }
}

void StoredSwitch::write(bool value) const { Settings::current().set(key_, value ? "True" : "False"); }

std::optional<bool> StoredSwitch::parse(const std::string& text) {
  const std::string lower = platform::lowerCase(text);
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

}  // namespace Velunar
