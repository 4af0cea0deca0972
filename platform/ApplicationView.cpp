#include "platform/ApplicationView.h"

#include <gdkmm/surface.h>
#include <gtk/gtk.h>
#include <gtkmm/window.h>

#include "platform/Window.h"

namespace platform {

ApplicationView& ApplicationView::GetForCurrentView() {
  static ApplicationView view(Window::Current().native());
  return view;
}

// The view lives as long as the process: its connections to the window and
// its surface are never cut.
ApplicationView::ApplicationView(GtkWindow* window) : window_(window) {
  Gtk::Window* view = Glib::wrap(window_);
  view->property_fullscreened().signal_changed().connect([this] { visibleBoundsChanged_.raise(); });
  // The size lives on the window's surface, which exists while the window is realized.
  view->signal_realize().connect([this] { watchSurface(); });
  if (view->get_realized()) watchSurface();
}

void ApplicationView::watchSurface() {
  auto surface = Glib::wrap(window_)->get_surface();
  if (!surface) return;
  surface->property_width().signal_changed().connect([this] { visibleBoundsChanged_.raise(); });
  surface->property_height().signal_changed().connect([this] { visibleBoundsChanged_.raise(); });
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

Subscription ApplicationView::onVisibleBoundsChanged(Handler handler) {
  return visibleBoundsChanged_.subscribe(std::move(handler));
}

std::size_t ApplicationView::visibleBoundsChangedSubscriptions() const { return visibleBoundsChanged_.size(); }

}  // namespace platform
