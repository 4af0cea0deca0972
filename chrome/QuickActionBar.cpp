#include "chrome/QuickActionBar.h"

#include "platform/Event.h"
#include "platform/Fade.h"

namespace Velunar {

QuickActionBar::QuickActionBar(Gtk::Widget& actions, Gtk::Button& expander, Gtk::Widget& menu)
    : actions_(actions), expander_(expander), menu_(menu) {
  clicked_ =
      platform::Subscription(expander_.signal_clicked().connect(platform::guardedSlot([this] { expanderClick(); })));
}

void QuickActionBar::expanderClick() {
  if (actions_.get_visible()) {
    expander_.set_icon_name("pan-down-symbolic");
    platform::fadeOut(actions_, [&bar = actions_] { bar.set_visible(false); });
    platform::fadeOut(menu_, [&menu = menu_] { menu.set_visible(false); });
  } else {
    expander_.set_icon_name("pan-up-symbolic");
    menu_.set_visible(true);
    platform::fadeIn(menu_);
    actions_.set_visible(true);
    platform::fadeIn(actions_);
  }
}

}  // namespace Velunar
