#include "chrome/QuickActionBar.h"

#include "platform/Event.h"

namespace Velunar {

QuickActionBar::QuickActionBar(platform::Element actions, Gtk::Button& expander, platform::Element menu)
    : actions_(actions), expander_(expander), menu_(menu) {
  clicked_ = platform::Subscription(
      expander_.signal_clicked().connect(platform::guardedSlot([this] { expanderClick(); })));
}

void QuickActionBar::expanderClick() {
  if (actions_.visibility() == platform::Visibility::Visible) {
    expander_.set_icon_name("pan-down-symbolic");
    actions_.fadeOut([bar = actions_]() mutable { bar.setVisibility(platform::Visibility::Collapsed); });
    menu_.fadeOut([menu = menu_]() mutable { menu.setVisibility(platform::Visibility::Collapsed); });
  } else {
    expander_.set_icon_name("pan-up-symbolic");
    menu_.setVisibility(platform::Visibility::Visible);
    menu_.fadeIn();
    actions_.setVisibility(platform::Visibility::Visible);
    actions_.fadeIn();
  }
}

}  // namespace Velunar
