#pragma once
#include <chrono>
#include <functional>

namespace platform {


// Runs the main loop until `condition` holds or `deadline` passes; answers
// whether the condition held. For tests and benchmarks that drive the
// application from outside; the application itself never nests the loop.
bool iterateUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline);

// Runs the main loop for a while, whatever happens.
void iterateFor(std::chrono::milliseconds duration);

}  // namespace platform
