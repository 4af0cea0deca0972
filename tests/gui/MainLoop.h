#pragma once
#include <chrono>
#include <functional>

#include "support/MainLoop.h"

// Runs the default main loop until `condition` holds or the deadline passes;
// answers whether the condition held.
inline bool runMainLoopUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
  return platform::iterateUntil(condition, deadline);
}
