#include "chrome/SettingSwitch.h"

#include "platform/Event.h"

namespace Velunar {

SettingSwitch::SettingSwitch(Gtk::Switch& toggle, StoredSwitch setting)
    : SettingSwitch(
          toggle, [setting] { return setting.read(); }, [setting](bool on) { setting.write(on); }) {}

SettingSwitch::SettingSwitch(Gtk::Switch& toggle, std::function<bool()> read, std::function<void(bool)> write)
    : toggle_(toggle), read_(std::move(read)), write_(std::move(write)) {
  // Showing the stored value toggles the switch too; only a change is written. What could
  // not be written shows as it is.
  toggled_ = platform::Subscription(toggle_.property_active().signal_changed().connect(platform::guardedSlot([this] {
    const bool on = toggle_.get_active();
    if (on == read_()) return;
    write_(on);
    showStored();
  })));
}

void SettingSwitch::showStored() { toggle_.set_active(read_()); }

}  // namespace Velunar
