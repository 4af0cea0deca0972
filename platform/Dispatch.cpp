#include "platform/Dispatch.h"

#include <glibmm/main.h>

namespace platform {
namespace {
UnhandledExceptionHandler& unhandledHandler() {
  static UnhandledExceptionHandler handler;
  return handler;
}
}  // namespace

void setUnhandledExceptionHandler(UnhandledExceptionHandler handler) { unhandledHandler() = std::move(handler); }

void guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    UnhandledExceptionEventArgs args{std::current_exception()};
    if (unhandledHandler()) {
      try {
        unhandledHandler()(args);
      } catch (...) {
        // The handler of last resort must not take the process down.
      }
    }
    if (!args.Handled) std::terminate();
  }
}

void runLater(unsigned milliseconds, std::function<void()> action) {
  Glib::signal_timeout().connect_once([action = std::move(action)] { guarded(action); }, milliseconds);
}

}  // namespace platform
