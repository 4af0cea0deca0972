#pragma once
#include <functional>
#include <string>

namespace platform {

// The one guard around every call from the toolkit into application code: an
// exception that escapes a handler or continuation is logged through GLib's
// structured log ("Unhandled error: …") instead of unwinding through C frames,
// and the application goes on.
void guarded(const std::function<void()>& action);

// Tests hear of every unhandled error; an empty function stops that.
void setUnhandledErrorObserverForTesting(std::function<void(const std::string& message)> observer);

// Queues an action on the UI thread's main loop, after `milliseconds`.
void runLater(unsigned milliseconds, std::function<void()> action);

}  // namespace platform
