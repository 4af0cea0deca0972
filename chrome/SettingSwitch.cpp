#include "chrome/SettingSwitch.h"

#include "platform/Event.h"

namespace Velunar {

SettingSwitch::SettingSwitch(Gtk::Switch& toggle, StoredSwitch setting) : toggle_(toggle), setting_(setting) {
  // Showing the stored value toggles the switch too; only a change is written.
  toggled_ = platform::Subscription(toggle_.property_active().signal_changed().connect(platform::guardedSlot([this] {
    const bool on = toggle_.get_active();
    if (on != setting_.read()) setting_.write(on);
  })));
}

void SettingSwitch::showStored() { toggle_.set_active(setting_.read()); }

}  // namespace Velunar
