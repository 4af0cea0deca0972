// Full screen and the visibility of the menu button.
#include "chrome/MediaFullScreenSetting.h"
#include "chrome/QuickActionCommand.h"
#include "platform/ApplicationView.h"
#include "web/MainPage.h"

namespace Velunar {
namespace {
const std::string enterFullScreenGlyph = "\uE740";
const std::string backToWindowGlyph = "\uE73F";

const std::string& fullScreenGlyph() {
  return platform::ApplicationView::GetForCurrentView().IsFullScreenMode() ? backToWindowGlyph : enterFullScreenGlyph;
}
}  // namespace

void MainPage::tryToGetIntoFullscreen(platform::Button button) {
  platform::ApplicationView& view = platform::ApplicationView::GetForCurrentView();
  if (!view.IsFullScreenMode())
    view.TryEnterFullScreenMode();
  else
    view.ExitFullScreenMode();
  // The mode of this moment; the window manager may grant the request later,
  // and MainPage_VisibleBoundsChanged then puts the glyph right.
  if (button) button.setContent(fullScreenGlyph());
}

void MainPage::MainPage_VisibleBoundsChanged() {
  if (platform::Button button = quickActionButton(QuickActionCommand::FullScreen)) button.setContent(fullScreenGlyph());
}

void MainPage::TandemoWebView_ContainsFullScreenElementChanged(platform::WebView sender) {
  platform::ApplicationView& view = platform::ApplicationView::GetForCurrentView();
  const bool takesWindow = MediaFullScreenSetting::read();
  if (takesWindow && sender.ContainsFullScreenElement())
    view.TryEnterFullScreenMode();
  else if (!sender.ContainsFullScreenElement())
    view.ExitFullScreenMode();
  // Otherwise the element fills the web view only.
}

void MainPage::MediaFullScreenSwitch_Loaded(platform::Element sender) {
  if (platform::ToggleSwitch toggle = platform::ToggleSwitch::cast(sender)) toggle.setIsOn(MediaFullScreenSetting::read());
}

void MainPage::MediaFullScreenSwitch_Toggled(platform::Element sender) {
  if (platform::ToggleSwitch toggle = platform::ToggleSwitch::cast(sender)) MediaFullScreenSetting::write(toggle.IsOn());
}

void MainPage::ContentMainPanel_DoubleTapped(platform::Element) {
  if (controlsHidden)
    showControls();
  else
    hideControls();
}

void MainPage::hideControls() {
  if (Hamburger) Hamburger.setVisibility(platform::Visibility::Collapsed);
  controlsHidden = true;
}

// Fully: the expander may have faded the menu button out before it was hidden.
void MainPage::showControls() {
  if (Hamburger) {
    Hamburger.setOpacity(1.0);
    Hamburger.setVisibility(platform::Visibility::Visible);
  }
  controlsHidden = false;
}

}  // namespace Velunar
