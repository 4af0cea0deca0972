#pragma once
#include <gtkmm/button.h>

#include "platform/Subscription.h"

namespace Velunar {

// The header's quick actions and the expander that folds them away together
// with the menu button.
class QuickActionBar {
 public:
  QuickActionBar(Gtk::Widget& actions, Gtk::Button& expander, Gtk::Widget& menu);

 private:
  // Fades the quick actions and the menu button out or in together; the quick actions alone decide which.
  void expanderClick();

  Gtk::Widget& actions_;
  Gtk::Button& expander_;
  Gtk::Widget& menu_;
  // The header outlives the page that owns this bar.
  platform::Subscription clicked_;
};

}  // namespace Velunar
