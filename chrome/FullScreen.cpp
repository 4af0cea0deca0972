#include "chrome/FullScreen.h"

#include "platform/ApplicationView.h"
#include "platform/Window.h"
#include "settings/StoredSwitch.h"

namespace Velunar {
namespace {
const char* fullScreenIcon() {
  return platform::ApplicationView::GetForCurrentView().IsFullScreenMode() ? "view-restore-symbolic"
                                                                            : "view-fullscreen-symbolic";
}
}  // namespace

void FullScreen::tryToGetIntoFullscreen() {
  platform::ApplicationView& view = platform::ApplicationView::GetForCurrentView();
  if (!view.IsFullScreenMode())
    view.TryEnterFullScreenMode();
  else
    view.ExitFullScreenMode();
  // The mode of this moment; the window manager may grant the request later,
  // and visibleBoundsChanged then puts the icon right.
  button_.set_icon_name(fullScreenIcon());
  if (!visibleBoundsChanged_)
    visibleBoundsChanged_ = view.onVisibleBoundsChanged([this] { visibleBoundsChanged(); });
}

void FullScreen::visibleBoundsChanged() { button_.set_icon_name(fullScreenIcon()); }

void FullScreen::containsFullScreenElementChanged(WebView sender) {
  platform::ApplicationView& view = platform::ApplicationView::GetForCurrentView();
  const bool takesWindow = StoredSwitch::mediaFullScreen().read();
  platform::Window::Current().setMediaFullScreen(takesWindow && sender.ContainsFullScreenElement());
  if (takesWindow && sender.ContainsFullScreenElement())
    view.TryEnterFullScreenMode();
  else if (!sender.ContainsFullScreenElement())
    view.ExitFullScreenMode();
  // Otherwise the element fills the web view only.
}

void FullScreen::doubleTapped() {
  if (controlsHidden_)
    showControls();
  else
    hideControls();
}

void FullScreen::hideControls() {
  if (menu_) menu_.setVisibility(platform::Visibility::Collapsed);
  controlsHidden_ = true;
}

// Fully: the expander may have faded the menu button out before it was hidden.
void FullScreen::showControls() {
  if (menu_) {
    menu_.setOpacity(1.0);
    menu_.setVisibility(platform::Visibility::Visible);
  }
  controlsHidden_ = false;
}

}  // namespace Velunar
