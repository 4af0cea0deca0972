// The quick-action bar of the main page.
#include <chrono>

#include "chrome/QuickActionCommand.h"
#include "platform/ApplicationView.h"
#include "platform/OpacityAnimation.h"
#include "web/MainPage.h"

namespace Velunar {
namespace {
const std::string barShownGlyph = "\uE0E4";
const std::string barHiddenGlyph = "\uE0E5";
constexpr std::chrono::milliseconds fadeDuration(100);
}  // namespace

void MainPage::fillQuickActions() {
  // Filling the bar a second time must replace the entries, not double them.
  if (quickActions.Size() > 0) quickActions.Clear();
  quickActions.Append({"\uE72E", "Lock", "Lock"});
  quickActions.Append({"\uE149", "Refresh", "Reload"});
  quickActions.Append({"\uE114", "Screenshot", "Screenshot"});
  quickActions.Append({"\uE740", "FullScreen", "Full screen"});
}

// Searches the bar's items by tag and passes over those that are not buttons. The result is empty
// when there is no container or no match, so callers must test it before use.
platform::Button MainPage::quickActionButton(QuickActionCommand command) const {
  if (!QuickActionsContainer) return {};
  for (const platform::Element& item : QuickActionsContainer.Items()) {
    const platform::Button button = platform::Button::cast(item);
    if (button && quickActionCommand(button.tag()) == command) return button;
  }
  return {};
}

void MainPage::QuickActionsContainer_ItemClick(platform::Element sender) {
  const platform::Button button = platform::Button::cast(sender);
  if (!button) return;
  const auto command = quickActionCommand(button.tag());
  if (!command) return;
  switch (*command) {
    case QuickActionCommand::FullScreen:
      tryToGetIntoFullscreen(button);
      // Subscribes on the first use only; later clicks find the subscription in place and add no
      // second handler.
      if (!visibleBoundsSubscription_)
        visibleBoundsSubscription_ = platform::ApplicationView::GetForCurrentView().onVisibleBoundsChanged(
            [this] { MainPage_VisibleBoundsChanged(); });
      break;
    case QuickActionCommand::Screenshot:
      takeScreenshot();
      break;
    case QuickActionCommand::Refresh:
      if (TandemoWebView) TandemoWebView.Refresh();
      // An error panel of a failed load goes at once, before the reload ends.
      if (NavigationErrorContainer) NavigationErrorContainer.setVisibility(platform::Visibility::Collapsed);
      break;
    case QuickActionCommand::Lock:
      tryLock();
      break;
  }
}

// Fades the bar and the menu button out or in together; the bar alone decides which.
void MainPage::QuickActionExpander_Click(platform::Element) {
  if (!QuickActionsContainer) return;
  // Visibility decides, not opacity: during a fade-out the bar still counts as shown, because it
  // collapses only when the fade completes.
  const bool barShown = QuickActionsContainer.visibility() == platform::Visibility::Visible;
  platform::OpacityAnimation fade(fadeDuration);
  // The fade starts from the present opacities, so a bar at 0.4 goes on from 0.4 and does not jump
  // to a fixed start value first.
  const double barFrom = QuickActionsContainer.opacity();
  const double menuFrom = Hamburger ? Hamburger.opacity() : 0.0;
  double to = 1.0;
  if (barShown) {
    if (QuickActionExpander) QuickActionExpander.setContent(barHiddenGlyph);
    to = 0.0;
    // Collapsing waits for the end of the fade, since a collapsed element would vanish at once.
    // The handler holds its own handles to both elements and does not need this; mutable lets it
    // call their setters.
    fade.onCompleted([bar = QuickActionsContainer, menu = Hamburger]() mutable {
      if (menu) menu.setVisibility(platform::Visibility::Collapsed);
      bar.setVisibility(platform::Visibility::Collapsed);
    });
  } else {
    if (QuickActionExpander) QuickActionExpander.setContent(barShownGlyph);
    // Both elements must be visible before the fade begins, or the rise in opacity would not be
    // seen.
    if (Hamburger) Hamburger.setVisibility(platform::Visibility::Visible);
    QuickActionsContainer.setVisibility(platform::Visibility::Visible);
  }
  fade.add(QuickActionsContainer, barFrom, to);
  fade.add(Hamburger, menuFrom, to);
  fade.Begin();
}

}  // namespace Velunar
