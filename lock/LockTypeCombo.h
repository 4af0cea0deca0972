#pragma once
#include <gtkmm/combobox.h>
#include <gtkmm/liststore.h>

#include "platform/Subscription.h"

namespace Velunar {

// The lock type selector of the settings pane: three entries, the stored lock
// type shown, a pick stored at once. The timer lock is shown but cannot be picked.
class LockTypeCombo {
 public:
  // The columns of the entries: the lock type's stored name (the box's id column),
  // the text shown, and whether the entry can be picked.
  enum Column { IdColumn, TextColumn, EnabledColumn };

  // Fills `box`, which must have no entries yet.
  explicit LockTypeCombo(Gtk::ComboBox& box);

  // Each time the page is shown; showing writes nothing.
  void showStoredType();

 private:
  void nameOpeningButton();
  void picked();

  Gtk::ComboBox& box_;
  Glib::RefPtr<Gtk::ListStore> entries_;
  bool showing_ = false;
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
