/*
 * Wraps a GTK top-level window in an object created on the first call to Current. The default
 * GApplication must be set by then, or the window is a plain one that belongs to no application.
 * Signal handlers remember the maximized state seen outside full screen and let a close request
 * end in hiding instead.
 */
#include "platform/Window.h"

#include <gtk/gtk.h>

#include "platform/Dispatch.h"
#include "platform/Resources.h"

namespace platform {

Window& Window::Current() {
  static Window window;
  return window;
}

Window::Window() {
  GApplication* application = g_application_get_default();
  window_ = GTK_WINDOW(application ? gtk_application_window_new(GTK_APPLICATION(application)) : gtk_window_new());
  gtk_window_set_default_size(window_, 1000, 720);
  // The style sheet below is loaded from these resources, so they have to be registered first.
  ensureResourcesRegistered();
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_resource(css, resourcePath("style.css").c_str());
  gtk_style_context_add_provider_for_display(gtk_widget_get_display(GTK_WIDGET(window_)), GTK_STYLE_PROVIDER(css),
                                             GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
  // The window lives as long as the process.
  g_object_ref(window_);
  // Some window managers drop the maximized state while the window is full screen.
  g_signal_connect(window_, "notify::maximized", G_CALLBACK(+[](GtkWindow* window, GParamSpec*, gpointer self) {
                     // A window maximized and then made full screen keeps maximized_ true, even if
                     // the window manager reports false meanwhile.
                     if (!gtk_window_is_fullscreen(window))
                       static_cast<Window*>(self)->maximized_ = gtk_window_is_maximized(window);
                   }),
                   this);
  g_signal_connect(window_, "close-request", G_CALLBACK(+[](GtkWindow* window, gpointer self) -> gboolean {
                     bool keepRunning = false;
                     guarded([&] { keepRunning = static_cast<Window*>(self)->closing_.emit(); });
                     // FALSE lets GTK go on to destroy the window. TRUE stops that, and Activate
                     // can show the hidden window again.
                     if (!keepRunning) return FALSE;
                     gtk_widget_set_visible(GTK_WIDGET(window), FALSE);
                     return TRUE;
                   }),
                   this);
}

Frame& Window::setContentFrame() {
  // The new Frame is built before the old one is destroyed; references returned by earlier calls
  // are invalid afterwards.
  frame_ = std::make_unique<Frame>(window_);
  return *frame_;
}

void Window::Activate() { gtk_window_present(window_); }

void Window::setTitle(const std::string& title) { gtk_window_set_title(window_, title.c_str()); }

void Window::setNormalSize(int width, int height) { gtk_window_set_default_size(window_, width, height); }

// GTK keeps the default size at the size the user gave the window; maximizing
// and full screen leave it alone.
std::pair<int, int> Window::normalSize() const {
  int width = 0;
  int height = 0;
  gtk_window_get_default_size(window_, &width, &height);
  return {width, height};
}

void Window::maximize() { gtk_window_maximize(window_); }

Subscription Window::onClosing(std::function<bool()> keepRunning) { return Subscription(closing_.connect(std::move(keepRunning))); }

}  // namespace platform
