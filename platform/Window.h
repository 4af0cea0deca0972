#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Frame.h"
#include "platform/Subscription.h"

typedef struct _GtkWindow GtkWindow;

namespace platform {

// The application's one window.
class Window {
 public:
  static Window& Current();

  Frame* Content() const { return frame_.get(); }
  // Installs a frame as the window's content; the window owns it.
  Frame& setContentFrame();
  void Activate();
  void setTitle(const std::string& title);
  // The size the window has when it is neither maximized nor full screen: the
  // size the user last gave it. Set before the window is shown.
  void setNormalSize(int width, int height);
  std::pair<int, int> normalSize() const;
  void maximize();
  // Asked when the user closes the window: true hides it and keeps the application
  // running (presenting it shows it again); false, or no handler, closes it.
  Subscription onClosing(std::function<bool()> keepRunning);
  // Whether the window is maximized, or was when it went full screen.
  bool isMaximized() const { return maximized_; }
  GtkWindow* native() const { return window_; }

 private:
  Window();
  GtkWindow* window_;
  bool maximized_ = false;
  sigc::signal<bool()> closing_;
  std::unique_ptr<Frame> frame_;
};

}  // namespace platform
