#pragma once
#include <gtkmm/button.h>

#include "platform/Element.h"

namespace Velunar {

// The header's quick actions and the expander that folds them away together
// with the menu button.
class QuickActionBar {
 public:
  QuickActionBar(platform::Element actions, Gtk::Button& expander, platform::Element menu);

 private:
  // Fades the quick actions and the menu button out or in together; the quick actions alone decide which.
  void expanderClick();

  platform::Element actions_;
  Gtk::Button& expander_;
  platform::Element menu_;
  // The header outlives the page that owns this bar.
  platform::Subscription clicked_;
};

}  // namespace Velunar
