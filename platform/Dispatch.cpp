/*
 * Runs application code behind a catch-all and offers what escapes to process-wide handlers. They
 * receive one shared args object by reference, so a mark set by one is visible to those after it.
 */
#include "platform/Dispatch.h"

#include <glibmm/main.h>
#include <sigc++/signal.h>

namespace platform {
namespace {
sigc::signal<void(UnhandledExceptionEventArgs&)>& unhandledHandlers() {
  static sigc::signal<void(UnhandledExceptionEventArgs&)> handlers;
  return handlers;
}
}  // namespace

Subscription onUnhandledException(UnhandledExceptionHandler handler) {
  return Subscription(unhandledHandlers().connect([handler = std::move(handler)](UnhandledExceptionEventArgs& args) {
    try {
      handler(args);
    } catch (...) {
      // The handler of last resort must not take the process down.
    }
  }));
}

void guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    // The exception has to be captured inside the catch block. With no handler connected, Handled
    // stays false and the process ends.
    UnhandledExceptionEventArgs args{std::current_exception()};
    unhandledHandlers().emit(args);
    if (!args.Handled) std::terminate();
  }
}

void runLater(unsigned milliseconds, std::function<void()> action) {
  // The guard sits inside the timer's callback because the action runs after this function has
  // returned.
  Glib::signal_timeout().connect_once([action = std::move(action)] { guarded(action); }, milliseconds);
}

}  // namespace platform
