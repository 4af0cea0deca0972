#include "lock/LockTypeCombo.h"

#include <glib/gi18n-lib.h>

#include "lock/LockTypeEnum.h"
#include "settings/Settings.h"

namespace Velunar {
namespace {
// Entry tags are one more than the lock types' numeric values.
int tagOf(LockTypeEnum type) { return static_cast<int>(type) + 1; }
}  // namespace

LockTypeCombo::LockTypeCombo(platform::ComboBox box) : platform::ComboBox(box) {
  loaded_ = onLoaded([this](platform::Element sender) { LockTypeCombo_Loaded(sender); });
}

void LockTypeCombo::LockTypeCombo_Loaded(platform::Element) {
  try {
    if (!isLoaded) {
      AddItem({_("Manual lock"), tagOf(LockTypeEnum::MANUALL), true});
      AddItem({_("Lock at start-up"), tagOf(LockTypeEnum::STARTUP), true});
      AddItem({_("Timed lock"), tagOf(LockTypeEnum::TIMER), false});
      isLoaded = true;
    }
    // A stored text that names no lock type selects nothing.
    if (const auto type = parseLockType(Settings::current().get(Settings::LOCK_TYPE, "MANUALL"))) {
      int index = 0;
      for (int i = 0; i < ItemCount(); ++i)
        if (ItemAt(i).Tag == tagOf(*type)) {
          index = i;
          break;
        }
      if (index < ItemCount()) setSelectedIndex(index);
    }
  } catch (...) {
    // The entries made so far stay; nothing is selected.
  }
  // Subscribed after the stored type is shown, so that showing it writes nothing.
  if (!selectionChanged_) {
    selectionChanged_ = onSelectionChanged([this](platform::Element sender) { LockTypeCombo_SelectionChanged(sender); });
  }
}

void LockTypeCombo::LockTypeCombo_SelectionChanged(platform::Element) {
  const auto item = SelectedItem();
  if (!item || !item->Tag) return;
  std::optional<LockTypeEnum> type;
  for (auto candidate : {LockTypeEnum::MANUALL, LockTypeEnum::STARTUP, LockTypeEnum::TIMER})
    if (tagOf(candidate) == *item->Tag) type = candidate;
  if (!type) return;
  try {
    Settings::current().set(Settings::LOCK_TYPE, lockTypeName(*type));
  } catch (...) {
    Settings::current().set(Settings::LOCK_TYPE, lockTypeName(LockTypeEnum::MANUALL));
  }
}

}  // namespace Velunar
