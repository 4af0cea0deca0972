#pragma once
#include "platform/ComboBox.h"

namespace Velunar {

// The lock type selector of the settings pane: three entries, the stored lock
// type shown, a pick stored at once. The timer lock is shown but cannot be picked.
class LockTypeCombo : public platform::ComboBox {
 public:
  explicit LockTypeCombo(platform::ComboBox box);

 private:
  void LockTypeCombo_Loaded(platform::Element sender);
  void LockTypeCombo_SelectionChanged(platform::Element sender);

  bool isLoaded = false;
  platform::Subscription loaded_;
  platform::Subscription selectionChanged_;
};

}  // namespace Velunar
