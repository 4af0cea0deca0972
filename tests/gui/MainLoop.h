#pragma once
#include <chrono>
#include <functional>

// Runs the default main loop until `condition` holds or the deadline passes;
// answers whether the condition held. Callbacks of the code under test run
// from this loop, as they would from the application's.
bool runMainLoopUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds deadline = std::chrono::seconds(30));
