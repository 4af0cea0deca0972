#include "chrome/SettingSwitch.h"

namespace Velunar {

SettingSwitch::SettingSwitch(platform::ToggleSwitch toggle, StoredSwitch setting) : setting_(setting) {
  if (!toggle) return;
  subscriptions_ += toggle.onLoaded([this](platform::Element sender) {
    platform::ToggleSwitch::cast(sender).setIsOn(setting_.read());
  });
  // Showing the stored value toggles the switch too; only a change is written.
  subscriptions_ += toggle.onToggled([this](platform::Element sender) {
    const bool on = platform::ToggleSwitch::cast(sender).IsOn();
    if (on != setting_.read()) setting_.write(on);
  });
}

}  // namespace Velunar
