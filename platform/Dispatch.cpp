#include "platform/Dispatch.h"

#include <glib.h>
#include <glibmm/main.h>

#include <exception>
#include <string>


namespace platform {
namespace {

std::function<void(const std::string&)>& testObserver() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

void logUnhandled(std::exception_ptr exception) {
  std::string message;
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    message = error.what();
    g_warning("Unhandled error: %s", message.c_str());
  } catch (...) {
    g_warning("Unhandled error of an unknown kind");
  }
  if (testObserver()) testObserver()(message);
}

}  // namespace

void guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    logUnhandled(std::current_exception());
  }
}

void setUnhandledErrorObserverForTesting(std::function<void(const std::string& message)> observer) {
  testObserver() = std::move(observer);
}

void runLater(unsigned milliseconds, std::function<void()> action) {
  // The guard sits inside the timer's callback because the action runs after this function has
  // returned.
  Glib::signal_timeout().connect_once([action = std::move(action)] { guarded(action); }, milliseconds);
}

}  // namespace platform
