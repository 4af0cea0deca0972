#pragma once
#include <exception>
#include <functional>

#include "platform/Subscription.h"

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
// Each subscription adds a handler; an error that no handler marks as handled
// ends the process.
Subscription onUnhandledException(UnhandledExceptionHandler handler);
void guarded(const std::function<void()>& action);

// Queues an action on the UI thread's main loop, after `milliseconds`.
void runLater(unsigned milliseconds, std::function<void()> action);

}  // namespace platform
