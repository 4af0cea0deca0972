// The quick-action bar of the main page.
#include "web/MainPage.h"

namespace Velunar {

void MainPage::fillQuickActions() {
  if (quickActions.Size() > 0) quickActions.Clear();
  quickActions.Append({"\uE72E", "Lock"});
  quickActions.Append({"\uE149", "Refresh"});
  quickActions.Append({"\uE114", "Screenshot"});
  quickActions.Append({"\uE740", "FullScreen"});
}

void MainPage::QuickActionsContainer_ItemClick(platform::Element) {}
void MainPage::QuickActionExpander_Click(platform::Element) {}

}  // namespace Velunar
