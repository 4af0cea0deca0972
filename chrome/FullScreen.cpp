#include "chrome/FullScreen.h"

#include "platform/Window.h"
#include "settings/StoredSwitch.h"

namespace Velunar {
namespace {
const char* fullScreenIcon() {
  return platform::Window::get().isFullScreen() ? "view-restore-symbolic" : "view-fullscreen-symbolic";
}
}  // namespace

void FullScreen::tryToGetIntoFullscreen() {
  platform::Window& window = platform::Window::get();
  window.setFullScreen(!window.isFullScreen());
  // The mode of this moment; the window manager grants the request later, and the icon follows then.
  button_.set_icon_name(fullScreenIcon());
  if (!fullScreenChanged_)
    fullScreenChanged_ = window.onFullScreenChanged([this] { button_.set_icon_name(fullScreenIcon()); });
}

void FullScreen::fullScreenElementChanged(WebView sender) {
  platform::Window& window = platform::Window::get();
  const bool takesWindow = StoredSwitch::mediaFullScreen().read();
  window.setMediaFullScreen(takesWindow && sender.containsFullScreenElement());
  if (takesWindow && sender.containsFullScreenElement())
    window.setFullScreen(true);
  else if (!sender.containsFullScreenElement())
    window.setFullScreen(false);
  // Otherwise the element fills the web view only.
}

void FullScreen::doubleTapped() {
  if (controlsHidden_)
    showControls();
  else
    hideControls();
}

void FullScreen::hideControls() {
  menu_.set_visible(false);
  controlsHidden_ = true;
}

// Fully: the expander may have faded the menu button out before it was hidden.
void FullScreen::showControls() {
  menu_.set_opacity(1.0);
  menu_.set_visible(true);
  controlsHidden_ = false;
}

}  // namespace Velunar
