#pragma once
#include "platform/Subscription.h"
#include "platform/ToggleSwitch.h"
#include "settings/StoredSwitch.h"

namespace Velunar {

// A switch of the settings pane that shows one stored on/off setting and stores what the user turns it to.
class SettingSwitch {
 public:
  SettingSwitch(platform::ToggleSwitch toggle, StoredSwitch setting);

 private:
  StoredSwitch setting_;
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
