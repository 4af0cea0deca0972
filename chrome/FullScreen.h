#pragma once
#include <gtkmm/button.h>

#include "platform/Subscription.h"
#include "web/WebView.h"

namespace Velunar {

// Full screen of the window (the quick action, and media that asks for it)
// and the menu button that a double tap hides and shows.
class FullScreen {
 public:
  FullScreen(Gtk::Button& button, Gtk::Widget& menu) : button_(button), menu_(menu) {}

  // The quick action: into full screen or back, and from then on the action's
  // icon follows the window's mode.
  void tryToGetIntoFullscreen();
  void fullScreenElementChanged(WebView sender);
  void doubleTapped();
  void hideControls();
  void showControls();

 private:
  Gtk::Button& button_;
  Gtk::Widget& menu_;
  bool controlsHidden_ = false;
  platform::Subscription fullScreenChanged_;
};

}  // namespace Velunar
