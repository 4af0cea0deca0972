#include "chrome/QuickActionBar.h"

namespace Velunar {

void QuickActionBar::expanderClick() {
  if (actions_.visibility() == platform::Visibility::Visible) {
    expander_.setIconName("pan-down-symbolic");
    actions_.fadeOut([bar = actions_]() mutable { bar.setVisibility(platform::Visibility::Collapsed); });
    menu_.fadeOut([menu = menu_]() mutable { menu.setVisibility(platform::Visibility::Collapsed); });
  } else {
    expander_.setIconName("pan-up-symbolic");
    menu_.setVisibility(platform::Visibility::Visible);
    menu_.fadeIn();
    actions_.setVisibility(platform::Visibility::Visible);
    actions_.fadeIn();
  }
}

}  // namespace Velunar
