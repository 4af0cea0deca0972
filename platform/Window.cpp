#include "platform/Window.h"

#include <adwaita.h>
#include <glib/gi18n-lib.h>
#include <gtk/gtk.h>

#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Layout.h"
#include "platform/Resources.h"
#include "platform/Timeline.h"

namespace platform {
namespace {

void firstPaintDone(GdkFrameClock* clock, gpointer) {
  Timeline::mark("first-frame-drawn");
  g_signal_handlers_disconnect_by_func(clock, reinterpret_cast<gpointer>(firstPaintDone), nullptr);
}

void watchFirstPaint(GtkWidget* window, gpointer) {
  g_signal_connect(gtk_widget_get_frame_clock(window), "after-paint", G_CALLBACK(firstPaintDone), nullptr);
}

// The pointer this close to the top of a full-screen window shows the header bar.
constexpr double topEdge = 4;

}  // namespace

Window& Window::get() {
  static Window window;
  return window;
}

Window::Window() {
  const Layout layout("Window.ui");
  window_ = GTK_WINDOW(adw_application_window_new(GTK_APPLICATION(g_application_get_default())));
  adw_application_window_set_content(ADW_APPLICATION_WINDOW(window_), layout.root().gobj());
  pages_ = &layout.widget<Gtk::Stack>("Pages");
  // The window lives as long as the process, and so does this handler.
  pages_->property_visible_child().signal_changed().connect(
      [this] { setPageActive(pages_->get_visible_child_name() == "main"); });
  headerRevealer_ = layout.widget<Gtk::Widget>("HeaderRevealer").gobj();
  pageControls_ = layout.widget<Gtk::Widget>("PageControls").gobj();
  g_object_bind_property(window_, "title", layout.widget<Gtk::Widget>("Title").gobj(), "label", G_BINDING_SYNC_CREATE);
  header_ = {&layout.widget<Gtk::Widget>("MainMenuButton"), &layout.widget<Gtk::Widget>("QuickActionsContainer"),
             &layout.widget<Gtk::Button>("QuickActionExpander"), &layout.widget<Gtk::Button>("FullScreenButton")};
  // The screen reader meets the button inside the menu button: the name goes there, once.
  gtk_accessible_update_property(GTK_ACCESSIBLE(gtk_widget_get_first_child(header_.menuButton->gobj())),
                                 GTK_ACCESSIBLE_PROPERTY_LABEL, _("Settings"), -1);
  gtk_window_set_default_size(window_, 1000, 720);
  ensureResourcesRegistered();
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_resource(css, resourcePath("style.css").c_str());
  gtk_style_context_add_provider_for_display(gtk_widget_get_display(GTK_WIDGET(window_)), GTK_STYLE_PROVIDER(css),
                                             GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
  // The window lives as long as the process.
  g_object_ref(window_);
  g_signal_connect(window_, "realize", G_CALLBACK(watchFirstPaint), nullptr);
  // Some window managers drop the maximized state while the window is full screen.
  g_signal_connect(window_, "notify::maximized", G_CALLBACK(+[](GtkWindow* window, GParamSpec*, gpointer self) {
                     if (!gtk_window_is_fullscreen(window))
                       static_cast<Window*>(self)->maximized_ = gtk_window_is_maximized(window);
                   }),
                   this);
  g_signal_connect(window_, "close-request", G_CALLBACK(+[](GtkWindow* window, gpointer self) -> gboolean {
                     bool keepRunning = false;
                     guarded([&] { keepRunning = static_cast<Window*>(self)->closing_.emit(); });
                     if (!keepRunning) return FALSE;
                     gtk_widget_set_visible(GTK_WIDGET(window), FALSE);
                     return TRUE;
                   }),
                   this);
  followFullScreen();
  watchInput();
}

// Every window of the application counts: typing in a dialog is input too.
void Window::watchInput() {
  hearInputIn(window_);
  // The list and this window live as long as the process.
  g_signal_connect(gtk_window_get_toplevels(), "items-changed",
                   G_CALLBACK(+[](GListModel* windows, guint position, guint, guint added, gpointer self) {
                     for (guint i = position; i < position + added; ++i) {
                       auto* window = GTK_WINDOW(g_list_model_get_item(windows, i));
                       static_cast<Window*>(self)->hearInputIn(window);
                       g_object_unref(window);
                     }
                   }),
                   this);
}

// Capture phase: the window sees input before any of its widgets, the web view's included, can take it.
void Window::hearInputIn(GtkWindow* window) {
  if (g_object_get_data(G_OBJECT(window), "velunar-input")) return;
  g_object_set_data(G_OBJECT(window), "velunar-input", this);
  GtkEventController* events = gtk_event_controller_legacy_new();
  gtk_event_controller_set_propagation_phase(events, GTK_PHASE_CAPTURE);
  g_signal_connect(events, "event", G_CALLBACK(+[](GtkEventControllerLegacy*, GdkEvent* event, gpointer self) -> gboolean {
                     // Not crossings or focus changes: those also come when a window changes under a still pointer.
                     switch (gdk_event_get_event_type(event)) {
                       case GDK_MOTION_NOTIFY:
                       case GDK_BUTTON_PRESS:
                       case GDK_BUTTON_RELEASE:
                       case GDK_KEY_PRESS:
                       case GDK_KEY_RELEASE:
                       case GDK_SCROLL:
                       case GDK_TOUCH_BEGIN:
                       case GDK_TOUCH_UPDATE:
                       case GDK_TOUCHPAD_SWIPE:
                       case GDK_TOUCHPAD_PINCH:
                         static_cast<Window*>(self)->input_.raise();
                         break;
                       default:
                         break;
                     }
                     return FALSE;
                   }),
                   this);
  gtk_widget_add_controller(GTK_WIDGET(window), events);
}

// Full screen hides the header bar; the pointer at the top edge brings it back until it leaves the bar.
void Window::followFullScreen() {
  g_signal_connect(window_, "notify::fullscreened", G_CALLBACK(+[](GtkWindow* window, GParamSpec*, gpointer self) {
                     auto* owner = static_cast<Window*>(self);
                     gtk_revealer_set_reveal_child(GTK_REVEALER(owner->headerRevealer_),
                                                   !gtk_window_is_fullscreen(window) && !owner->mediaFullScreen_);
                     owner->fullScreenChanged_.raise();
                   }),
                   this);
  GtkEventController* motion = gtk_event_controller_motion_new();
  gtk_event_controller_set_propagation_phase(motion, GTK_PHASE_CAPTURE);
  g_signal_connect(motion, "motion", G_CALLBACK(+[](GtkEventControllerMotion*, double, double y, gpointer self) {
                     static_cast<Window*>(self)->pointerMoved(y);
                   }),
                   this);
  gtk_widget_add_controller(GTK_WIDGET(window_), motion);
}

void Window::pointerMoved(double y) {
  if (!gtk_window_is_fullscreen(window_) || mediaFullScreen_) return;
  GtkRevealer* revealer = GTK_REVEALER(headerRevealer_);
  if (y <= topEdge)
    gtk_revealer_set_reveal_child(revealer, TRUE);
  else if (gtk_revealer_get_child_revealed(revealer) && y > gtk_widget_get_height(headerRevealer_))
    gtk_revealer_set_reveal_child(revealer, FALSE);
}

void Window::setMediaFullScreen(bool taken) {
  mediaFullScreen_ = taken;
  gtk_revealer_set_reveal_child(GTK_REVEALER(headerRevealer_), !taken && !gtk_window_is_fullscreen(window_));
}

void Window::addAction(const std::string& name) {
  GSimpleAction* action = g_simple_action_new(name.c_str(), nullptr);
  g_signal_connect(action, "activate", G_CALLBACK(+[](GSimpleAction*, GVariant*, gpointer pressed) {
                     guardedCommand([pressed] { static_cast<sigc::signal<void()>*>(pressed)->emit(); });
                   }),
                   &actions_[name]);
  g_simple_action_set_enabled(action, gtk_widget_get_visible(pageControls_));
  g_action_map_add_action(G_ACTION_MAP(window_), G_ACTION(action));
  g_object_unref(action);
}

Subscription Window::onAction(const std::string& name, std::function<void()> handler) {
  return Subscription(actions_[name].connect(std::move(handler)));
}

void Window::setPageActive(bool active) {
  gtk_widget_set_visible(pageControls_, active);
  for (const auto& entry : actions_)
    if (GAction* action = g_action_map_lookup_action(G_ACTION_MAP(window_), entry.first.c_str()))
      g_simple_action_set_enabled(G_SIMPLE_ACTION(action), active);
  if (GApplication* application = g_application_get_default())
    if (GAction* preferences = g_action_map_lookup_action(G_ACTION_MAP(application), "preferences"))
      g_simple_action_set_enabled(G_SIMPLE_ACTION(preferences), active);
}

void Window::present() {
  Timeline::mark("window-presented");
  gtk_window_present(window_);
}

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

bool Window::isFullScreen() const { return gtk_window_is_fullscreen(window_); }

void Window::setFullScreen(bool fullScreen) {
  if (fullScreen)
    gtk_window_fullscreen(window_);
  else
    gtk_window_unfullscreen(window_);
}

Subscription Window::onFullScreenChanged(std::function<void()> handler) {
  return fullScreenChanged_.subscribe(std::move(handler));
}

Subscription Window::onClosing(std::function<bool()> keepRunning) { return Subscription(closing_.connect(std::move(keepRunning))); }

}  // namespace platform
