#pragma once
#include <exception>
#include <functional>

namespace platform {

// What reaches the application's unhandled-error handler.
struct UnhandledExceptionEventArgs {
  std::exception_ptr exception;
  bool Handled = false;
};

using UnhandledExceptionHandler = std::function<void(UnhandledExceptionEventArgs&)>;

// The one guard around every call from the toolkit into application code:
// an exception that escapes a handler or continuation goes to the registered
// handler instead of unwinding through C frames.
void setUnhandledExceptionHandler(UnhandledExceptionHandler handler);
void guarded(const std::function<void()>& action);

// Queues an action on the UI thread's main loop, after `milliseconds`.
void runLater(unsigned milliseconds, std::function<void()> action);

}  // namespace platform
