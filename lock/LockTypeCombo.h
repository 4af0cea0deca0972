#pragma once
#include "platform/ComboBox.h"

namespace Velunar {

// The lock type selector of the settings pane.
class LockTypeCombo {
 public:
  explicit LockTypeCombo(platform::ComboBox box) : box_(box) {}
  platform::ComboBox& box() { return box_; }

 private:
  platform::ComboBox box_;
};

}  // namespace Velunar
