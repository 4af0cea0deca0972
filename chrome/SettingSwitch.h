#pragma once
#include <gtkmm/switch.h>

#include "platform/Subscription.h"
#include "settings/StoredSwitch.h"

namespace Velunar {

// A switch of the settings pane that shows one stored on/off setting and stores what the user turns it to.
class SettingSwitch {
 public:
  SettingSwitch(Gtk::Switch& toggle, StoredSwitch setting);

  // Each time its page is shown: the setting may have changed meanwhile.
  void showStored();

 private:
  Gtk::Switch& toggle_;
  StoredSwitch setting_;
  platform::Subscription toggled_;
};

}  // namespace Velunar
