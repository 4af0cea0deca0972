#pragma once
#include "platform/Button.h"

namespace Velunar {

// The header's quick actions and the expander that folds them away together
// with the menu button.
class QuickActionBar {
 public:
  QuickActionBar(platform::Element actions, platform::Button expander, platform::Element menu)
      : actions_(actions), expander_(expander), menu_(menu) {}

  // Fades the quick actions and the menu button out or in together; the quick actions alone decide which.
  void expanderClick();

 private:
  platform::Element actions_;
  platform::Button expander_;
  platform::Element menu_;
};

}  // namespace Velunar
