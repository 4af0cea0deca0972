#pragma once
#include <memory>
#include <string>

#include "platform/Frame.h"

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
  GtkWindow* native() const { return window_; }

 private:
  Window();
  GtkWindow* window_;
  std::unique_ptr<Frame> frame_;
};

}  // namespace platform
