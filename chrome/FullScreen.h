#pragma once
#include "chrome/QuickActionBar.h"
#include "platform/Button.h"
#include "platform/Subscription.h"
#include "web/WebView.h"

namespace Velunar {

// Full screen of the window (the quick action, and media that asks for it)
// and the menu button that a double tap hides and shows.
class FullScreen {
 public:
  FullScreen(const QuickActionBar& bar, platform::Button menu) : bar_(bar), menu_(menu) {}

  // The quick action: into full screen or back, and from then on the action's
  // glyph follows the window's mode.
  void tryToGetIntoFullscreen(platform::Button button);
  void visibleBoundsChanged();
  void containsFullScreenElementChanged(WebView sender);
  void mediaFullScreenSwitchLoaded(platform::Element sender);
  void mediaFullScreenSwitchToggled(platform::Element sender);
  void doubleTapped();
  void hideControls();
  void showControls();
  // Whether the last double tap hid the menu button.
  bool controlsHidden() const { return controlsHidden_; }

 private:
  const QuickActionBar& bar_;
  platform::Button menu_;
  bool controlsHidden_ = false;
  platform::Subscription visibleBoundsChanged_;
};

}  // namespace Velunar
