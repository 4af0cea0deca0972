// Full screen and the visibility of the menu button.
#include "web/MainPage.h"

namespace Velunar {

void MainPage::tryToGetIntoFullscreen(platform::Button) {}
void MainPage::MainPage_VisibleBoundsChanged() {}
void MainPage::TandemoWebView_ContainsFullScreenElementChanged(platform::WebView) {}
void MainPage::MediaFullScreenSwitch_Loaded(platform::Element) {}
void MainPage::MediaFullScreenSwitch_Toggled(platform::Element) {}
void MainPage::ContentMainPanel_DoubleTapped(platform::Element) {}
void MainPage::hideControls() {}
void MainPage::showControls() {}

}  // namespace Velunar
