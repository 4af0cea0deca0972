#pragma once
#include <map>
#include <optional>
#include <string>

// A test that needs the application to end and start again runs each launch
// as a phase: the test process starts itself again for the same test with the
// phase named in the environment, and the test body runs only that phase there.
namespace TestPhase {

// The phase this process runs, when it was started as one.
std::optional<std::string> current();

// Runs the current test again in a new process for `phase`, with `environment`
// added; answers whether every expectation held there.
bool run(const std::string& phase, const std::map<std::string, std::string>& environment = {});

}  // namespace TestPhase
