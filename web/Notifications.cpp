#include "web/Notifications.h"

#include <glib/gi18n-lib.h>
#include <gtk/gtk.h>

#include "platform/Dispatch.h"
#include "platform/Window.h"

namespace Velunar {

const char* const Notifications::lockedTitle = "Velunar";
const char* const Notifications::lockedBody = N_("New activity");

namespace {

std::function<bool()> isLockedNow;
std::function<void(const std::string&, const std::string&)> testSink;

void presentWindow(GSimpleAction*, GVariant*, gpointer) {
  platform::guarded([] {
    if (GtkWindow* window = platform::Window::get().native()) gtk_window_present(window);
  });
}

// Activating a notification brings the window forward.
void ensureActivateAction(GApplication* app) {
  if (g_action_map_lookup_action(G_ACTION_MAP(app), "activate-window")) return;
  GSimpleAction* action = g_simple_action_new("activate-window", nullptr);
  g_signal_connect(action, "activate", G_CALLBACK(presentWindow), nullptr);
  g_action_map_add_action(G_ACTION_MAP(app), G_ACTION(action));
  g_object_unref(action);
}

}  // namespace

void Notifications::send(const std::string& title, const std::string& body) {
  // When in doubt about the lock, show nothing private.
  bool locked = true;
  platform::guarded([&] { locked = isLockedNow ? isLockedNow() : false; });
  const std::string shownTitle = locked ? lockedTitle : title;
  const std::string shownBody = locked ? _(lockedBody) : body;
  GApplication* app = g_application_get_default();
  if (app) ensureActivateAction(app);
  if (testSink) {
    testSink(shownTitle, shownBody);
    return;
  }
  if (!app) return;
  GNotification* notification = g_notification_new(shownTitle.c_str());
  g_notification_set_body(notification, shownBody.c_str());
  g_notification_set_default_action(notification, "app.activate-window");
  static unsigned counter = 0;
  const std::string id = "velunar-" + std::to_string(++counter);
  g_application_send_notification(app, id.c_str(), notification);
  g_object_unref(notification);
}

void Notifications::setIsLocked(std::function<bool()> isLocked) { isLockedNow = std::move(isLocked); }

void Notifications::setSinkForTesting(std::function<void(const std::string&, const std::string&)> sink) {
  testSink = std::move(sink);
}

}  // namespace Velunar
