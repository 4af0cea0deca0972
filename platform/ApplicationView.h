#pragma once
#include <cstddef>
#include <functional>

#include "platform/Event.h"

typedef struct _GtkWindow GtkWindow;

namespace platform {

// The window's mode: full screen or windowed, as the window manager grants it.
class ApplicationView {
 public:
  using Handler = std::function<void()>;

  // The view of the application's one window.
  static ApplicationView& GetForCurrentView();

  bool IsFullScreenMode() const;
  // Asks the window manager for full screen. Answers whether the window is in
  // full screen already; the manager usually grants it a little later, which
  // VisibleBoundsChanged tells.
  bool TryEnterFullScreenMode();
  void ExitFullScreenMode();
  // Asks for a new size of the window in logical pixels.
  bool TryResizeView(int width, int height);

  // Raised when the window enters or leaves full screen or changes size.
  Subscription onVisibleBoundsChanged(Handler handler);
  std::size_t visibleBoundsChangedSubscriptions() const;

 private:
  explicit ApplicationView(GtkWindow* window);
  void watchSurface();

  GtkWindow* window_;
  Event<> visibleBoundsChanged_;
};

}  // namespace platform
