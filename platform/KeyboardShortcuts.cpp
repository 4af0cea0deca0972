/*
 * Adds shortcuts to a page root: the accelerator is parsed, gets an event of its own, and both go
 * on the one shortcut controller kept with that root. A key press reaches runAction, which raises
 * the event, and the returned subscription decides whether the caller's action still hangs on it.
 * The list of shortcuts is a single window, built on first use and hidden rather than destroyed
 * when closed.
 */
#include "platform/KeyboardShortcuts.h"

#include <gtk/gtk.h>

#include <stdexcept>

#include "platform/Event.h"
#include "platform/Layout.h"
#include "platform/Window.h"

namespace platform {
namespace {

constexpr char kControllerKey[] = "velunar-page-shortcuts";
GtkWidget* shortcutsWindow = nullptr;

// One controller per page root. Global scope lets it act wherever the focus is
// in the window; the capture phase runs it before the web view sees the key.
GtkShortcutController* controllerOf(GtkWidget* root) {
  if (auto* existing = static_cast<GtkShortcutController*>(g_object_get_data(G_OBJECT(root), kControllerKey)))
    return existing;
  auto* controller = GTK_SHORTCUT_CONTROLLER(gtk_shortcut_controller_new());
  gtk_shortcut_controller_set_scope(controller, GTK_SHORTCUT_SCOPE_GLOBAL);
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(controller), GTK_PHASE_CAPTURE);
  gtk_widget_add_controller(root, GTK_EVENT_CONTROLLER(controller));
  // gtk_widget_add_controller has handed the controller to the root, so the stored pointer takes
  // no reference; it only lets the next add on this page find the same controller.
  g_object_set_data(G_OBJECT(root), kControllerKey, controller);
  return controller;
}

using Pressed = Event<>;

gboolean runAction(GtkWidget*, GVariant*, gpointer data) {
  static_cast<Pressed*>(data)->raise();
  return TRUE;
}

void deleteAction(gpointer data) { delete static_cast<Pressed*>(data); }

}  // namespace

Subscription KeyboardShortcuts::add(Element root, const std::string& accelerator, std::function<void()> action) {
  if (!root) return {};
  GtkShortcutTrigger* trigger = gtk_shortcut_trigger_parse_string(accelerator.c_str());
  // Parsing comes first, so a bad accelerator throws before an event or controller exists.
  if (!trigger) throw std::invalid_argument("\"" + accelerator + "\" is not a keyboard shortcut.");
  // The shortcut owns its event; the subscription only holds the action on it.
  auto* pressed = new Pressed;
  Subscription subscription = pressed->subscribe(std::move(action));
  // Ownership passes down the chain: the controller takes the shortcut, which takes the trigger
  // and the action, and deleteAction frees the event along with the action.
  gtk_shortcut_controller_add_shortcut(controllerOf(root.widget()),
                                       gtk_shortcut_new(trigger, gtk_callback_action_new(runAction, pressed, deleteAction)));
  return subscription;
}

void KeyboardShortcuts::showShortcutsWindow() {
  if (!shortcutsWindow) {
    shortcutsWindow = Layout("Shortcuts.ui").root().widget();
    g_object_ref_sink(shortcutsWindow);
    g_signal_connect(shortcutsWindow, "close-request", G_CALLBACK(+[](GtkWindow*, gpointer) -> gboolean {
                       gtk_widget_set_visible(shortcutsWindow, FALSE);
                       // TRUE stops GTK's default handler, which would destroy the window and
                       // leave the static pointer dangling.
                       return TRUE;
                     }),
                     nullptr);
  }
  if (GtkWindow* parent = Window::Current().native()) gtk_window_set_transient_for(GTK_WINDOW(shortcutsWindow), parent);
  gtk_window_present(GTK_WINDOW(shortcutsWindow));
}

bool KeyboardShortcuts::isShortcutsWindowOpen() { return shortcutsWindow && gtk_widget_get_visible(shortcutsWindow); }

}  // namespace platform
