#include "platform/Application.h"

#include <gtk/gtk.h>
#include <gtkmm/init.h>

#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Locale.h"
#include "platform/SessionBus.h"
#include "platform/Timeline.h"
#include "platform/WorkerPool.h"

namespace platform {
namespace {
Application* currentApplication = nullptr;
}

struct ApplicationCallbacks {
  std::function<int(GVariantDict*)> handleOptions;
  std::function<std::unique_ptr<Application>()> create;
  std::unique_ptr<Application> application;

  static int handleLocalOptions(GApplication*, GVariantDict* options, gpointer data) {
    return static_cast<ApplicationCallbacks*>(data)->handleOptions(options);
  }

  static void startup(GApplication*, gpointer data) {
    Timeline::mark("application-startup");
    // GTK has set the locale by now.
    initLocale();
    auto* self = static_cast<ApplicationCallbacks*>(data);
    guarded([&] { self->application = self->create(); });
  }
  static void activate(GApplication*, gpointer data) {
    auto* self = static_cast<ApplicationCallbacks*>(data);
    if (self->application) guarded([&] { self->application->activate(); });
  }
  static void shutdown(GApplication*, gpointer data) {
    auto* self = static_cast<ApplicationCallbacks*>(data);
    if (self->application) self->application->shutdown_.raise();
  }
};

Application::Application() { currentApplication = this; }
Application::~Application() {
  if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::instance() { return currentApplication; }

int Application::run(const std::string& applicationId, int argc, char** argv, const GOptionEntry* options,
                     std::function<int(GVariantDict*)> handleOptions,
                     std::function<std::unique_ptr<Application>()> create) {
  // Without a session bus there is no running instance to find; run alone.
  const bool haveBus = useSessionBusIfReachable();
  // The dialogs use gtkmm's wrappers, which need their types registered.
  Gtk::init_gtkmm_internals();
  GtkApplication* app =
      gtk_application_new(applicationId.c_str(), haveBus ? G_APPLICATION_DEFAULT_FLAGS : G_APPLICATION_NON_UNIQUE);
  ApplicationCallbacks callbacks{std::move(handleOptions), std::move(create), nullptr};
  g_application_add_main_option_entries(G_APPLICATION(app), options);
  g_signal_connect(app, "handle-local-options", G_CALLBACK(ApplicationCallbacks::handleLocalOptions), &callbacks);
  g_signal_connect(app, "startup", G_CALLBACK(ApplicationCallbacks::startup), &callbacks);
  g_signal_connect(app, "activate", G_CALLBACK(ApplicationCallbacks::activate), &callbacks);
  g_signal_connect(app, "shutdown", G_CALLBACK(ApplicationCallbacks::shutdown), &callbacks);
  const int status = g_application_run(G_APPLICATION(app), argc, argv);
  // The pages go first: their pending work (a password check) is told to stop.
  callbacks.application.reset();
  // No worker may still run while the process tears down its libraries.
  WorkerPool::shared().stop();
  g_object_unref(app);
  return status;
}

void Application::addAction(const std::string& name, std::function<void()> handler) {
  GSimpleAction* action = g_simple_action_new(name.c_str(), nullptr);
  g_signal_connect_data(
      action, "activate",
      G_CALLBACK(+[](GSimpleAction*, GVariant*, gpointer run) {
        guardedCommand(*static_cast<std::function<void()>*>(run));
      }),
      new std::function<void()>(std::move(handler)),
      [](gpointer run, GClosure*) { delete static_cast<std::function<void()>*>(run); }, GConnectFlags(0));
  g_action_map_add_action(G_ACTION_MAP(g_application_get_default()), G_ACTION(action));
  g_object_unref(action);
}

void Application::quit() {
  if (GApplication* app = g_application_get_default()) g_application_quit(app);
}

bool Application::runsElsewhere() {
  GApplication* app = g_application_get_default();
  GError* error = nullptr;
  if (!app || !g_application_register(app, nullptr, &error)) {
    if (error) {
      g_warning("Could not look for a running instance: %s", error->message);
      g_error_free(error);
    }
    return false;
  }
  return g_application_get_is_remote(app);
}

}  // namespace platform
