#pragma once
#include <functional>

#include "chrome/QuickAction.h"
#include "chrome/QuickActionCommand.h"
#include "platform/Button.h"
#include "platform/GridView.h"
#include "platform/ObservableCollection.h"
#include "platform/Subscription.h"

namespace Velunar {

// The main page's bar of quick actions and the expander that folds it away
// together with the menu button.
class QuickActionBar {
 public:
  QuickActionBar(platform::ObservableCollection<QuickAction>& actions, platform::GridView container,
                 platform::Button expander, platform::Button menu);

  void fillQuickActions();
  // The bar's item for an action: a glyph button tagged with its action; a click goes to `clicked`.
  platform::Element quickActionItem(const QuickAction& action, std::function<void(platform::Element)> clicked);
  // The bar's button for this action; empty when the bar has none.
  platform::Button quickActionButton(QuickActionCommand command) const;
  // Fades the bar and the menu button out or in together; the bar alone decides which.
  void expanderClick();

 private:
  platform::ObservableCollection<QuickAction>& actions_;
  platform::GridView container_;
  platform::Button expander_;
  platform::Button menu_;
  platform::Subscriptions itemClicks_;
};

}  // namespace Velunar
