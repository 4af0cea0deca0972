#include "platform/ApplicationView.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "platform/Dispatch.h"
#include "platform/Signals.h"
#include "platform/Window.h"

namespace platform {

ApplicationView& ApplicationView::GetForCurrentView() {
  static ApplicationView view(Window::Current().native());
  return view;
}

ApplicationView::ApplicationView(GtkWindow* window) : window_(window) {
  signals::connectNotify(window_, "notify::fullscreened", [this] { raiseVisibleBoundsChanged(); });
  // The size lives on the window's surface, which exists while the window is realized.
  signals::connect(window_, "realize", [this] { watchSurface(); });
  if (gtk_widget_get_realized(GTK_WIDGET(window_))) watchSurface();
}

void ApplicationView::watchSurface() {
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window_));
  if (!surface) return;
  signals::connectNotify(surface, "notify::width", [this] { raiseVisibleBoundsChanged(); });
  signals::connectNotify(surface, "notify::height", [this] { raiseVisibleBoundsChanged(); });
}

bool ApplicationView::IsFullScreenMode() const { return gtk_window_is_fullscreen(window_); }

bool ApplicationView::TryEnterFullScreenMode() {
  gtk_window_fullscreen(window_);
  return IsFullScreenMode();
}

void ApplicationView::ExitFullScreenMode() { gtk_window_unfullscreen(window_); }

bool ApplicationView::TryResizeView(int width, int height) {
  if (width <= 0 || height <= 0 || IsFullScreenMode()) return false;
  gtk_window_set_default_size(window_, width, height);
  return true;
}

std::shared_ptr<ApplicationView::Handler> ApplicationView::onVisibleBoundsChanged(Handler handler) {
  std::erase_if(handlers_, [](const std::weak_ptr<Handler>& weak) { return weak.expired(); });
  auto token = std::make_shared<Handler>(std::move(handler));
  handlers_.push_back(token);
  return token;
}

std::size_t ApplicationView::visibleBoundsChangedSubscriptions() const {
  return std::count_if(handlers_.begin(), handlers_.end(),
                       [](const std::weak_ptr<Handler>& weak) { return !weak.expired(); });
}

void ApplicationView::raiseVisibleBoundsChanged() {
  // Copy: a handler may subscribe or unsubscribe.
  const auto current = handlers_;
  for (const auto& weak : current)
    if (auto handler = weak.lock()) guarded(*handler);
}

}  // namespace platform
