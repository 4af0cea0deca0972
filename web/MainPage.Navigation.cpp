// How the main page shows navigation progress and failures.
#include "web/MainPage.h"

namespace Velunar {

// A new attempt clears the failure panel of the previous one before its own outcome is known.
void MainPage::TandemoWebView_NavigationStarting(platform::WebView) {
  if (WebLoadingRing) WebLoadingRing.setIsActive(true);
  if (NavigationErrorContainer) NavigationErrorContainer.setVisibility(platform::Visibility::Collapsed);
}

void MainPage::TandemoWebView_ContentLoading(platform::WebView) {}

// Touches only the ring: the error panel keeps the state that the starting or failed handler gave
// it.
void MainPage::TandemoWebView_NavigationCompleted(platform::WebView) {
  if (WebLoadingRing) WebLoadingRing.setIsActive(false);
}

void MainPage::TandemoWebView_NavigationFailed(platform::WebView, platform::WebErrorStatus status) {
  // The text is set first, so the panel never appears with the previous failure's status.
  if (ErrorTextInfo) ErrorTextInfo.setText("Error: " + platform::toString(status));
  if (NavigationErrorContainer) NavigationErrorContainer.setVisibility(platform::Visibility::Visible);
}

}  // namespace Velunar
