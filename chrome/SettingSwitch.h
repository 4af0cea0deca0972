#pragma once
#include <gtkmm/switch.h>

#include <functional>

#include "platform/Subscription.h"
#include "settings/StoredSwitch.h"

namespace Velunar {

// A switch of the settings pane that shows one on/off setting and stores what the user turns it to.
class SettingSwitch {
 public:
  SettingSwitch(Gtk::Switch& toggle, StoredSwitch setting);
  // A setting kept elsewhere than in the settings file.
  SettingSwitch(Gtk::Switch& toggle, std::function<bool()> read, std::function<void(bool)> write);

  // Each time its page is shown: the setting may have changed meanwhile.
  void showStored();

 private:
  Gtk::Switch& toggle_;
  std::function<bool()> read_;
  std::function<void(bool)> write_;
  platform::Subscription toggled_;
};

}  // namespace Velunar
