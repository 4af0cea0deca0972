#include "platform/Dispatch.h"

#define G_LOG_DOMAIN "Velunar"
#define G_LOG_USE_STRUCTURED
#include <glib.h>
#include <glibmm/main.h>
#include <sigc++/signal.h>

namespace platform {
namespace {
sigc::signal<void(UnhandledExceptionEventArgs&)>& unhandledHandlers() {
  static sigc::signal<void(UnhandledExceptionEventArgs&)> handlers;
  return handlers;
}

// Through GLib's structured log, so the journal keeps it under the application's name.
void logUnhandled(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    g_warning("Unhandled error: %s", error.what());
  } catch (...) {
    g_warning("Unhandled error of an unknown kind");
  }
}
}  // namespace

Subscription onUnhandledException(UnhandledExceptionHandler handler) {
  return Subscription(unhandledHandlers().connect([handler = std::move(handler)](UnhandledExceptionEventArgs& args) {
    try {
      handler(args);
    } catch (...) {
      // The handler of last resort must not take the process down.
      logUnhandled(std::current_exception());
    }
  }));
}

void guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    logUnhandled(std::current_exception());
    UnhandledExceptionEventArgs args{std::current_exception()};
    unhandledHandlers().emit(args);
    if (!args.Handled) std::terminate();
  }
}

void runLater(unsigned milliseconds, std::function<void()> action) {
  Glib::signal_timeout().connect_once([action = std::move(action)] { guarded(action); }, milliseconds);
}

}  // namespace platform
