/*
 * Fills the collection of quick actions, builds a button for an action, finds such a button again
 * by its command and folds the bar away. The tag ties these steps together: fillQuickActions()
 * sets it, quickActionItem() copies it to the button and quickActionButton() reads it back through
 * quickActionCommand(). The bar, expander and menu handles may be empty, so they are tested before
 * use.
 */
#include "chrome/QuickActionBar.h"

#include "chrome/Tools.h"
#include "platform/ResourceLoader.h"

namespace Velunar {
namespace {
const std::string barShownGlyph = "\uE0E4";
const std::string barHiddenGlyph = "\uE0E5";
}  // namespace

QuickActionBar::QuickActionBar(platform::ObservableCollection<QuickAction>& actions, platform::GridView container,
                               platform::Button expander, platform::Button menu)
    : actions_(actions), container_(container), expander_(expander), menu_(menu) {}

void QuickActionBar::fillQuickActions() {
  // Without this a second call would leave eight entries instead of four.
  if (actions_.Size() > 0) actions_.Clear();
  actions_.Append({"\uE72E", "Lock", "Lock"});
  actions_.Append({"\uE149", "Refresh", "Reload"});
  actions_.Append({"\uE114", "Screenshot", "Screenshot"});
  actions_.Append({"\uE740", "FullScreen", "Full screen"});
}

platform::Element QuickActionBar::quickActionItem(const QuickAction& action,
                                                  std::function<void(platform::Element)> clicked) {
  platform::Button button = platform::Button::create();
  button.setContent(action.Symbol);
  button.setTag(action.Tag);
  const std::string name = platform::ResourceLoader().GetString(action.Name);
  button.setAccessibleName(name);
  button.setToolTip(name);
  itemClicks_ += button.onClick(std::move(clicked));
  return button;
}

platform::Button QuickActionBar::quickActionButton(QuickActionCommand command) const {
  if (!container_) return {};
  // Searches all levels below the grid, since a button need not be its direct child; the first
  // match wins.
  for (const platform::Element& element : Tools::GetChildren(container_)) {
    const platform::Button button = platform::Button::cast(element);
    if (button && quickActionCommand(button.tag()) == command) return button;
  }
  return {};
}

void QuickActionBar::expanderClick() {
  if (!container_) return;
  if (container_.visibility() == platform::Visibility::Visible) {
    if (expander_) expander_.setContent(barHiddenGlyph);
    // Collapses only when the fade has ended, or there would be nothing left to see fading. The
    // callback holds its own handle and does not need this object.
    container_.fadeOut([bar = container_]() mutable { bar.setVisibility(platform::Visibility::Collapsed); });
    if (menu_) menu_.fadeOut([menu = menu_]() mutable { menu.setVisibility(platform::Visibility::Collapsed); });
  } else {
    if (expander_) expander_.setContent(barShownGlyph);
    if (menu_) {
      // Visible must come before the fade, because a collapsed element is not drawn.
      menu_.setVisibility(platform::Visibility::Visible);
      menu_.fadeIn();
    }
    container_.setVisibility(platform::Visibility::Visible);
    container_.fadeIn();
  }
}

}  // namespace Velunar
