#pragma once
#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// Asks the desktop session how long its user has given it no input (GNOME's
// org.gnome.Mutter.IdleMonitor on the session bus). `answered` runs later on the UI
// thread, with nothing where no bus or no such service answers.
void askSessionIdleTime(std::function<void(std::optional<std::chrono::milliseconds>)> answered);

}  // namespace platform
