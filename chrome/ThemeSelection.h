#pragma once
#include <gtkmm/checkbutton.h>

#include "platform/Enums.h"
#include "platform/Subscription.h"

namespace Velunar {

// The dark and light radio buttons of the settings pane. Every choice by the
// user applies its theme, also a click on the option already chosen.
class ThemeSelection {
 public:
  ThemeSelection(Gtk::CheckButton& dark, Gtk::CheckButton& light);

  // Each time the page is shown.
  void showStoredTheme();

 private:
  void listen(Gtk::CheckButton& radio, platform::ElementTheme theme);
  void choose(platform::ElementTheme theme);

  Gtk::CheckButton& dark_;
  Gtk::CheckButton& light_;
  platform::Subscriptions chosen_;
};

}  // namespace Velunar
